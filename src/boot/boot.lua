-- The boot script: turns the command line into a mounted game, builds the game's
-- configuration, loads its modules and code, and runs its main loop.

if type(vemo) ~= "table" then
	vemo = {}
end

-- Taken now, so that a game that replaces the global debug cannot break error reports.
local debug = debug
local stdout, flush = io.stdout, io.stdout.flush

-- Prints an error and pushes it out at once: standard output that is not a terminal holds
-- what it is given until its buffer fills, and a game killed on its error screen would
-- lose the message.
local function printError(text)
	print(text)
	pcall(flush, stdout)
end

vemo.path = {}
vemo.arg = {}

-- Paths --------------------------------------------------------------------------

function vemo.path.normalslashes(p)
	return (string.gsub(p, "\\", "/"))
end

function vemo.path.endslash(p)
	if string.sub(p, -1) ~= "/" then
		return p .. "/"
	end
	return p
end

function vemo.path.abs(p)
	local tmp = vemo.path.normalslashes(p)
	return string.find(tmp, "^/") ~= nil or string.find(tmp, "^%a:") ~= nil
end

function vemo.path.getfull(p)
	if vemo.path.abs(p) then
		return vemo.path.normalslashes(p)
	end
	local cwd = vemo.path.endslash(vemo.path.normalslashes(vemo.filesystem.getWorkingDirectory()))
	return cwd .. vemo.path.normalslashes(p)
end

-- The text after the last slash from the second character on.
function vemo.path.leaf(p)
	local last
	local i = 2
	while true do
		local s = string.find(p, "/", i, true)
		if not s then
			break
		end
		last = s
		i = s + 1
	end
	if last then
		return string.sub(p, last + 1)
	end
	return p
end

-- The path without empty, "." and ".." components, so that "game/", "game/." and
-- "x/../game" all name the folder game (the save directory is named after it).
local function canonicalPath(p)
	local parts = {}
	for part in string.gmatch(p, "[^/]+") do
		if part == ".." then
			table.remove(parts)
		elseif part ~= "." then
			table.insert(parts, part)
		end
	end
	local prefix = string.sub(p, 1, 1) == "/" and "/" or ""
	return prefix .. table.concat(parts, "/")
end

-- Options ------------------------------------------------------------------------

vemo.arg.options = {
	console = {a = 0},
	game = {a = 1},
}

-- The value under the smallest key: for arg, the executable's word.
function vemo.arg.getLow(a)
	local m = math.huge
	for k in pairs(a) do
		if k < m then
			m = k
		end
	end
	return a[m]
end

function vemo.arg.parse_option(m, i)
	m.set = true
	if m.a > 0 then
		m.arg = {}
		for j = i, i + m.a - 1 do
			if arg[j] ~= nil then
				table.insert(m.arg, arg[j])
			end
			i = j
		end
	end
	return i
end

function vemo.arg.parse_options()
	local game
	for i = 1, #arg do
		local name = string.match(arg[i], "%-%-(.+)")
		if name and vemo.arg.options[name] then
			vemo.arg.parse_option(vemo.arg.options[name], i + 1)
		elseif not game then
			game = i
		end
	end
	if not vemo.arg.options.game.set then
		vemo.arg.parse_option(vemo.arg.options.game, game or 0)
	end
end

-- Phases -------------------------------------------------------------------------

function vemo.boot()
	require("vemo")
	require("vemo.filesystem")

	vemo.arg.parse_options()
	local options = vemo.arg.options

	local word = vemo.arg.getLow(arg)
	local exe
	if string.find(vemo.path.normalslashes(word), "/", 1, true) then
		exe = vemo.path.getfull(word)
	else
		-- Found through the command search path, not in the working directory.
		exe = "/proc/self/exe"
	end
	vemo.filesystem.init(exe)

	-- An archive appended to the executable makes it the game.
	local mounted = pcall(vemo.filesystem.setSource, exe)

	if not mounted and options.game.set and options.game.arg[1] then
		local full = vemo.path.getfull(options.game.arg[1])
		-- A refused identity leaves the game without a save directory; it still runs.
		pcall(vemo.filesystem.setIdentity, vemo.path.leaf(canonicalPath(full)))
		mounted = pcall(vemo.filesystem.setSource, full)
	end

	if mounted and not vemo.filesystem.exists("main.lua") and not vemo.filesystem.exists("conf.lua") then
		no_game_code = true
	end

	if not mounted then
		vemo.filesystem = nil
		vemo.nogame()
	end
end

function vemo.init()
	local c = {
		title = "Untitled",
		author = "Unnamed",
		version = 0,
		screen = {
			width = 320,
			height = 240,
			fullscreen = false,
			vsync = false,
			fsaa = 0,
		},
		modules = {
			event = true,
			keyboard = true,
			mouse = true,
			timer = true,
			joystick = true,
			image = true,
			graphics = true,
			audio = true,
			physics = true,
			sound = false,
			font = true,
			thread = true,
		},
		console = false,
		identity = false,
	}

	if not vemo.conf and vemo.filesystem and vemo.filesystem.exists("conf.lua") then
		require("conf.lua")
	end

	if vemo.conf then
		local ok, err = pcall(vemo.conf, c)
		if not ok then
			printError(err)
		end
	end

	if vemo.arg.options.console.set then
		c.console = true
	end

	for k, v in pairs(c.modules) do
		if v then
			require("vemo." .. k)
		end
	end

	if vemo.event then
		vemo.createhandlers()
	end

	if c.screen and c.modules.graphics then
		local s = c.screen
		if vemo.graphics.checkMode(s.width, s.height, s.fullscreen) then
			if not vemo.graphics.setMode(s.width, s.height, s.fullscreen, s.vsync, s.fsaa) then
				error("Could not set screen mode", 0)
			end
		end
		vemo.graphics.setCaption(c.title)
	end

	if vemo.filesystem and c.identity then
		local id = c.identity
		if type(id) == "string" or type(id) == "number" then
			-- An identity whose save directory could lie outside .vemo is refused; the game
			-- still runs, without a save directory, and its writes fail as they do without one.
			if not pcall(vemo.filesystem.setIdentity, id) then
				vemo.filesystem.setIdentity("")
			end
		else
			vemo.filesystem.setIdentity(id)
		end
	end

	if vemo.filesystem and vemo.filesystem.exists("main.lua") then
		require("main.lua")
	end

	if no_game_code then
		error("No code to run\nYour game might be packaged incorrectly\nMake sure main.lua is at the top level of the zip", 0)
	end

	if c.console and vemo._openConsole then
		vemo._openConsole()
	end
end

-- Events and the main loop -------------------------------------------------------

-- Each handler looks its callback up when it runs, so callbacks defined later count.
function vemo.createhandlers()
	vemo.handlers = {
		kp = function(key, unicode)
			if vemo.keypressed then vemo.keypressed(key, unicode) end
		end,
		kr = function(key)
			if vemo.keyreleased then vemo.keyreleased(key) end
		end,
		mp = function(x, y, button)
			if vemo.mousepressed then vemo.mousepressed(x, y, button) end
		end,
		mr = function(x, y, button)
			if vemo.mousereleased then vemo.mousereleased(x, y, button) end
		end,
		jp = function(joystick, button)
			if vemo.joystickpressed then vemo.joystickpressed(joystick, button) end
		end,
		jr = function(joystick, button)
			if vemo.joystickreleased then vemo.joystickreleased(joystick, button) end
		end,
		f = function(focus)
			if vemo.focus then vemo.focus(focus) end
		end,
		q = function()
		end,
	}
end

function vemo.run()
	if vemo.load then
		vemo.load(arg)
	end

	local dt = 0

	while true do
		if vemo.timer then
			vemo.timer.step()
			dt = vemo.timer.getDelta()
		end

		if vemo.update then
			vemo.update(dt)
		end

		if vemo.graphics then
			vemo.graphics.clear()
			if vemo.draw then
				vemo.draw()
			end
		end

		if vemo.event then
			for e, a, b, c in vemo.event.poll() do
				if e == "q" and (not vemo.quit or not vemo.quit()) then
					if vemo.audio then
						vemo.audio.stop()
					end
					return
				end
				vemo.handlers[e](a, b, c)
			end
		end

		if vemo.timer then
			vemo.timer.sleep(1)
		end

		if vemo.graphics then
			vemo.graphics.present()
		end
	end
end

-- Errors -------------------------------------------------------------------------

-- A value whose __tostring fails or gives no text is shown as Lua shows it without that
-- metamethod; the error is then still the game's own, never one raised here.
local function errorText(msg)
	local ok, text = pcall(tostring, msg)
	if ok and (type(text) == "string" or type(text) == "number") then
		return text
	end
	local mt = debug.getmetatable(msg)
	debug.setmetatable(msg, nil)
	text = tostring(msg)
	debug.setmetatable(msg, mt)
	return text
end

-- Prints the error and the traceback from `layer` levels above this function, without
-- the traceback's last line (the protected call that caught the error). print stops at
-- a NUL, so a NUL is shown as a quoted Lua string shows it, \000, and nothing after it
-- is lost.
local function printErrorTrace(msg, layer)
	local trace = debug.traceback("Error: " .. errorText(msg), 1 + (layer or 1))
	trace = string.gsub(trace, "\n[^\n]*$", "")
	printError((string.gsub(trace, "%z", "\\000")))
end

local function showErrorScreen()
	if not vemo.graphics or not vemo.event or not vemo.graphics.isCreated() then
		return
	end

	vemo.graphics.setBackgroundColor(89, 157, 220)
	vemo.graphics.setColor(255, 255, 255, 255)

	vemo.graphics.clear()
	vemo.graphics.clear()
	vemo.graphics.present()

	while true do
		local e, a = vemo.event.wait()
		if e == "q" then
			return
		end
		if e == "kp" and a == "escape" then
			return
		end
		vemo.graphics.clear()
		vemo.graphics.present()
	end
end

function vemo.errhand(msg)
	printErrorTrace(msg, 2)
	-- The screen needs modules that the game may have given back; an error raised here
	-- would only call this handler again, so a screen that fails is left out.
	pcall(showErrorScreen)
end

-- The three phases, each only after the one before succeeded. run and errhand are read
-- after the game's main chunk has run, so the game's own versions count.

if not xpcall(vemo.boot, printErrorTrace) then
	return
end

if not xpcall(vemo.init, vemo.errhand) then
	return
end

xpcall(vemo.run, vemo.errhand)
