-- Watches the built-in no-game scene from outside, for the fixtures next to this file.
-- A fixture's conf.lua loads it with dofile(arg[1] .. "/../spy.lua"), which installs the scene
-- (vemo.nogame) and wraps its callbacks and the graphics functions it calls. Every picture is
-- named after the built-in resource it was made from, and the drawing calls of each frame are
-- handed to spy.drawn(frame, calls) as a list of {fn, args...}.
local spy = { frame = 0, names = {}, delta = nil, sleeps = {} }

vemo.nogame()

local function fmt(v)
	if type(v) == "number" then
		if v == math.floor(v) and math.abs(v) < 1e9 then
			return string.format("%d", v)
		end
		return string.format("%.4f", v)
	end
	if type(v) == "userdata" and spy.names[v] then
		return spy.names[v]
	end
	return tostring(v)
end
spy.fmt = fmt

function spy.line(call)
	local parts = {}
	for i = 1, call.n do
		parts[i] = fmt(call[i])
	end
	return table.concat(parts, " ")
end

local recording = false
local calls = {}

local function record(fn, ...)
	if recording then
		local n = select("#", ...)
		local call = { fn, n = n + 1 }
		for i = 1, n do
			call[i + 1] = (select(i, ...))
		end
		calls[#calls + 1] = call
	end
end

local wrapped = false

local function wrapModules()
	if wrapped then
		return
	end
	wrapped = true
	local g = vemo.graphics
	local resource = {}
	for k, v in pairs(vemo) do
		local name = type(k) == "string" and k:match("^_(.+)_png$")
		if name then
			resource[v] = name
		end
	end
	local newImage = g.newImage
	g.newImage = function(source, ...)
		local image = newImage(source, ...)
		spy.names[image] = resource[source] or ("image of " .. tostring(source))
		return image
	end
	-- print replaces itself by print1 on its first call, so the native half is the one to watch.
	for _, fn in ipairs({ "draw", "setColor", "rectangle", "print1" }) do
		local real = g[fn]
		g[fn] = function(...)
			record(fn == "print1" and "print" or fn, ...)
			return real(...)
		end
	end
	local sleep = vemo.timer.sleep
	vemo.timer.sleep = function(ms)
		spy.sleeps[#spy.sleeps + 1] = ms
		if not spy.nosleep then
			sleep(ms)
		end
	end
	if spy.delta then
		-- Frames of known length put every moving part on a known place.
		local i = 0
		vemo.timer.getDelta = function()
			i = i + 1
			if type(spy.delta) == "table" then
				return spy.delta[(i - 1) % #spy.delta + 1]
			end
			return spy.delta
		end
	end
end

-- Prints every event the main loop hands on, and what the scene pushes in answer.
local function watchEvents()
	local handling = false
	for name, handler in pairs(vemo.handlers) do
		vemo.handlers[name] = function(...)
			-- The main loop passes three values; the ones after the event's own are nil.
			local values = {}
			for i = 1, select("#", ...) do
				local v = select(i, ...)
				if v ~= nil then
					values[i] = tostring(v)
				end
			end
			print("event " .. name .. " " .. table.concat(values, " "))
			handling = true
			handler(...)
			handling = false
		end
	end
	local push = vemo.event.push
	vemo.event.push = function(...)
		if handling then
			print("  the scene pushes " .. table.concat({ ... }, " "))
		end
		return push(...)
	end
end

local load, update, draw = vemo.load, vemo.update, vemo.draw

function vemo.load(...)
	wrapModules()
	if spy.events then
		watchEvents()
	end
	load(...)
	if spy.loaded then
		spy.loaded()
	end
end

function vemo.update(dt)
	spy.frame = spy.frame + 1
	spy.sleeps = {}
	update(dt)
end

function vemo.draw()
	calls = {}
	recording = true
	draw()
	recording = false
	if spy.drawn then
		spy.drawn(spy.frame, calls)
	end
end

-- Splits a frame's calls into the background, the ground (from the colour set for its first
-- strip), the text and the foreground (after the text).
function spy.parts(frameCalls)
	local p = { background = {}, ground = {}, text = {}, foreground = {} }
	local ground
	for i, c in ipairs(frameCalls) do
		if c[1] == "rectangle" then
			ground = i - 1
			break
		end
	end
	local stage = "background"
	for i, c in ipairs(frameCalls) do
		if i == ground then
			stage = "ground"
		elseif c[1] == "print" then
			stage = "text"
		elseif stage == "text" then
			stage = "foreground"
		end
		table.insert(p[stage], c)
	end
	return p
end

return spy
