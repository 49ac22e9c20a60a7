-- A seeded fuzz run of the whole Lua API: every function of every module and every method
-- of every object type, called with hostile argument lists, from vemo.update and
-- vemo.draw, from contact callbacks, from coroutines and from threads that trade hostile
-- messages with this one. Every call is protected; the run passes when it ends normally.
--   vemo tests/fuzz/game [seed [actions [coverage]]]
-- runs one seed alone (tests/fuzz/run_seed.sh adds a font file to damage); standard
-- output names the seed and the number of actions, standard error the number of calls
-- made in this state (it varies a little with the threads' timing). "coverage" lists
-- every function and method with its calls and its calls that went through; with
-- FUZZ_TRACE set to a Lua pattern, each call whose name matches prints its outcome.
--
-- Left out on purpose (see the guards in fuzz.lua): calls that end or block the run by
-- design (event.wait, event.push of "q", sleeps of more than a few milliseconds, waiting
-- for a thread that never ends, a demand for a name nothing sends), screens and glyphs so
-- large that they only measure the machine's memory, and mounting folders outside the
-- game. Writes need no guard: every fixture runs with a fresh HOME. Sockets are not
-- fuzzed: their calls reach the network.
local F = require("fuzz")

local seed = tonumber(arg[2]) or 1
local budget = tonumber(arg[3]) or 2500
-- "physics" as the fourth word runs the physics stress mode instead (physics_stress.lua).
if arg[4] == "physics" then return require("physics_stress")(seed, budget) end
local PERFRAME = 50

local libsource = vemo.filesystem.read("fuzz.lua")
-- FUZZ_FILES starts that many threads that use Files this state also uses.
local filestress = os.getenv("FUZZ_FILES") and require("file_stress")
local threadsource = vemo.filesystem.read("thread.lua")

local S
local done = false
local actions = 0
local threads = {} -- every thread this state started, to end them before the run ends
local main

local function code(text, name)
	return vemo.filesystem.newFileData(text, name or "code.lua")
end

-- The code of a fuzzing thread: the engine, then the thread's own driver.
local function fuzzcode()
	return code("local F = (function()\n" .. libsource .. "\nend)()\n" .. threadsource
		.. "\nreturn run(F, " .. seed .. ")", "fuzzthread.lua")
end

-- Sound objects of each type, made with plausible arguments. "mutate" later replaces
-- one or two of these arguments with hostile ones.
local makers

local function contactcallback(kind)
	return function(a, b, contact)
		S.put(contact)
		if S.depth < 2 then
			S.depth = S.depth + 1
			for _ = 1, S.rng.int(4) - 1 do S.step(true) end
			S.depth = S.depth - 1
		end
	end
end

local function world(w)
	pcall(function()
		w:setCallbacks(contactcallback("add"), contactcallback("persist"),
			contactcallback("remove"), contactcallback("result"))
	end)
	-- Bodies that fall onto each other, so that contacts come.
	for i = 1, 4 do
		local ok, b = pcall(vemo.physics.newBody, w, 100 + i * 3, 100 - i * 20, 1, 1)
		if ok then
			S.put(b)
			if i % 2 == 0 then
				S.put(vemo.physics.newCircleShape(b, 0, 0, 10))
			else
				S.put(vemo.physics.newRectangleShape(b, 0, 0, 20, 20))
			end
			pcall(b.setMassFromShapes, b)
		end
	end
	local ok, ground = pcall(vemo.physics.newBody, w, 100, 200, 0)
	if ok then
		S.put(ground)
		S.put(vemo.physics.newRectangleShape(ground, 0, 0, 400, 20))
	end
	return w
end

-- An object of the kind from the pool, or a new one when the pool has none.
local ensure = {
	World = function() return world(vemo.physics.newWorld(-2000, -2000, 2000, 2000, 0, 200, true)) end,
	Body = function() return vemo.physics.newBody(ensure.World(), 10, 10, 1, 1) end,
	ImageData = function() return vemo.image.newImageData(8, 8) end,
	Rasterizer = function() return vemo.font.newRasterizer(vemo._vera_ttf, 12) end,
	Image = function() return vemo.graphics.newImage(vemo.image.newImageData(8, 8)) end,
	Quad = function() return vemo.graphics.newQuad(0, 0, 4, 4, 8, 8) end,
	Font = function() return vemo.graphics.newFont(10) end,
	Joint = function()
		local w = ensure.World()
		local a, b = vemo.physics.newBody(w, 0, 0, 1, 1), vemo.physics.newBody(w, 30, 0, 1, 1)
		S.put(a) S.put(b)
		if S.rng.chance(50) then return vemo.physics.newRevoluteJoint(a, b, 5, 5) end
		return vemo.physics.newPrismaticJoint(a, b, 5, 5, 1, 0)
	end,
}

local function first(name)
	local list = S.objectsof(name)
	if #list == 0 or S.rng.chance(20) then
		local ok, o = pcall(ensure[name] or function() end)
		if ok and o ~= nil then S.put(o) return o end
	end
	return list[S.rng.int(math.max(#list, 1))]
end

-- Two bodies of one world, for a joint.
local function pair()
	local list = S.objectsof("Body")
	if #list >= 2 and S.rng.chance(60) then
		return list[S.rng.int(#list)], list[S.rng.int(#list)]
	end
	local ok, w = pcall(ensure.World)
	if not ok then return nil, nil end
	local ok1, a = pcall(vemo.physics.newBody, w, 0, 0, 1, 1)
	local ok2, b = pcall(vemo.physics.newBody, w, 40, 10, 1, 1)
	S.put(a) S.put(b)
	return a, b
end

local function joint(key, ...)
	local a, b = pair()
	return {a, b, ...}
end

makers = {
	{"filesystem.newFileData", function() return {S.rng.pick({"x", "", "hello\nworld\n", libsource}), "f.txt"} end},
	{"filesystem.newFile", function() return {S.rng.pick({"main.lua", "save.txt", "nofile", "dir/x.txt"})} end},
	{"file.open", function()
		local ok, f = pcall(vemo.filesystem.newFile, S.rng.pick({"main.lua", "save.txt", "w.txt"}))
		if ok then
			S.put(f)
			pcall(f.open, f, S.rng.pick({"r", "w", "a", "c"}))
		end
	end},
	{"filesystem.write", function() return {S.rng.pick({"save.txt", "w.txt", "dir/x.txt"}), string.rep("line\n", S.rng.int(20))} end},
	{"filesystem.mkdir", function() return {"dir"} end},
	{"image.newImageData", function() return {S.rng.int(40), S.rng.int(40)} end},
	{"image.newImageData", function() return {S.rng.pick({vemo._vemo_png or vemo._vera_ttf, "tiles.png"})} end},
	{"image.newEncodedImageData", function() return {first("ImageData"), S.rng.pick({"tga", "bmp"})} end},
	{"font.newRasterizer", function() return {vemo._vera_ttf, S.rng.int(30)} end},
	{"font.newRasterizer", function() return {vemo.image.newImageData("tiles.png"), "abcdefgh"} end},
	{"font.newGlyphData", function() return {first("Rasterizer"), S.rng.int(300) - 20} end},
	{"font.newFontData", function() return {first("Rasterizer")} end},
	{"graphics.newImage", function() return {first("ImageData")} end},
	{"graphics.newQuad", function() return {0, 0, 8, 8, 32, 32} end},
	{"graphics.newFont", function() return {S.rng.int(24)} end},
	{"graphics.newImageFont", function() return {first("ImageData") or "tiles.png", "abcdef"} end},
	{"graphics.setFont", function() return {first("Font")} end},
	{"graphics.draw", function() return {first("Image"), S.rng.int(300), S.rng.int(200), S.rng.int(7), S.rng.int(3), S.rng.int(3)} end},
	{"graphics.drawq", function() return {first("Image"), first("Quad"), 10, 10} end},
	{"graphics.print", function() return {"fuzz " .. S.calls, 10, 10} end},
	{"graphics.printf", function() return {"fuzz wraps this line of text", 0, 0, S.rng.int(200) - 20, S.rng.pick({"left", "center", "right"})} end},
	{"graphics.setColor", function() return {S.rng.int(256) - 1, S.rng.int(256) - 1, S.rng.int(256) - 1, S.rng.int(256) - 1} end},
	{"graphics.rectangle", function() return {S.rng.pick({"fill", "line"}), S.rng.int(300) - 20, S.rng.int(200) - 20, S.rng.int(100), S.rng.int(100)} end},
	{"graphics.circle", function() return {S.rng.pick({"fill", "line"}), S.rng.int(300), S.rng.int(200), S.rng.int(50), S.rng.int(20)} end},
	{"graphics.triangle", function() return {S.rng.pick({"fill", "line"}), 1, 2, S.rng.int(300), 40, 5, S.rng.int(200)} end},
	{"graphics.polygon", function() return {S.rng.pick({"fill", "line"}), 1, 2, S.rng.int(300), 40, 5, S.rng.int(200), 7, 8} end},
	{"graphics.line", function() return {1, 2, S.rng.int(300), 40, 5, S.rng.int(200)} end},
	{"ImageData.setPixel", function() return {S.rng.int(10) - 1, S.rng.int(10) - 1, 1, 2, 3, 4} end},
	{"ImageData.paste", function() return {first("ImageData"), S.rng.int(10) - 5, S.rng.int(10) - 5, 0, 0, S.rng.int(50), S.rng.int(50)} end},
	{"ImageData.mapPixel", function() return {function(x, y, r, g, b, a) return b, g, r, a end} end},
	{"ImageData.encode", function() return {S.rng.pick({"tga", "bmp"})} end},
	{"physics.newWorld", function() return {-1000, -1000, 1000, 1000, 0, 10, true} end},
	{"world", function()
		local ok, w = pcall(vemo.physics.newWorld, -2000, -2000, 2000, 2000, 0, 200, S.rng.chance(50))
		if ok then S.put(world(w)) end
	end},
	{"physics.newBody", function() return {first("World"), S.rng.int(200), S.rng.int(200), S.rng.int(3) - 1} end},
	{"physics.newCircleShape", function() return {first("Body"), 0, 0, S.rng.int(20)} end},
	{"physics.newRectangleShape", function() return {first("Body"), 0, 0, S.rng.int(20), S.rng.int(20), S.rng.int(3)} end},
	{"physics.newPolygonShape", function() return {first("Body"), 0, 0, 10, 0, 10, 10, 0, 10} end},
	{"physics.newDistanceJoint", function() return joint("d", 0, 0, 10, 10) end},
	{"physics.newMouseJoint", function() return {first("Body"), 5, 5} end},
	{"physics.newRevoluteJoint", function() return joint("r", 5, 5) end},
	{"physics.newPrismaticJoint", function() return joint("p", 5, 5, 1, 0) end},
	{"physics.newPulleyJoint", function() return joint("u", 0, 0, 50, 0, 0, 10, 50, 10, 1) end},
	{"physics.newGearJoint", function() return {first("Joint"), first("Joint"), 2} end},
	{"World.update", function() return {1 / 60} end},
	{"thread.newThread", function() return {"t" .. S.rng.int(12), S.rng.chance(60) and fuzzcode() or code(S.rng.pick(F.SNIPPETS))} end},
	{"Thread.start", function() return {} end},
	{"Thread.send", function() return {S.rng.pick({"x", "seed", "error", "main"}), S.value()} end},
	{"Thread.receive", function() return {S.rng.pick({"x", "snippet", "img", "hostile", "error"})} end},
	{"image.newImageData", function() return {damaged()} end},
	{"font.newRasterizer", function() return {damaged(), S.rng.int(30)} end},
	{"graphics.newFont", function() return {damaged(), S.rng.int(30)} end},
	{"adversary", function() pcall(adversaries[S.rng.int(#adversaries)]) end},
	{"event.push", function()
		return S.rng.pick({{"kp", S.rng.pick({"a", "escape", "space", "f1"}), S.rng.int(300) - 1},
			{"kr", "a"}, {"mp", S.rng.int(320), S.rng.int(240), S.rng.pick({"l", "r", "wu"})},
			{"mr", 1, 2, "m"}, {"jp", 0, S.rng.int(4)}, {"jr", 0, 1}, {"f", S.rng.chance(50)}})
	end},
	{"audio.setVolume", function() return {S.rng.int(3) - 1} end},
}

-- Damaged copies of real files: cut short, bytes overwritten, bytes inserted.
local sources = {}
for _, name in ipairs({"tiles.png", "vera.ttf", "palette.png", "rgba.png", "palette.gif", "extensions.gif"}) do
	local ok, bytes = pcall(vemo.filesystem.read, name)
	if ok and type(bytes) == "string" then sources[#sources + 1] = {name, bytes} end
end
for _, format in ipairs({"bmp", "tga"}) do
	pcall(function()
		vemo.filesystem.write("picture." .. format, vemo.image.newImageData("tiles.png"):encode(format))
		sources[#sources + 1] = {"picture." .. format, vemo.filesystem.read("picture." .. format)}
	end)
end

local function damaged()
	local src = sources[S.rng.int(#sources)]
	local bytes = src[2]
	local k = S.rng.int(3)
	if k == 1 then
		bytes = bytes:sub(1, S.rng.int(#bytes) - 1)
	elseif k == 2 then
		for _ = 1, S.rng.int(8) do
			local i = S.rng.int(#bytes)
			bytes = bytes:sub(1, i - 1) .. string.char(S.rng.int(256) - 1) .. bytes:sub(i + 1)
		end
	else
		local i = S.rng.int(#bytes)
		bytes = bytes:sub(1, i) .. string.rep(string.char(S.rng.int(256) - 1), S.rng.int(64)) .. bytes:sub(i + 1)
	end
	return vemo.filesystem.newFileData(bytes, src[1])
end

-- Calls whose callback or next step takes away what the call is working on.
local function gc(o)
	local mt = getmetatable(o)
	if type(mt) == "table" and type(rawget(mt, "__gc")) == "function" then pcall(rawget(mt, "__gc"), o) end
end

local adversaries = {
	function()
		local d = vemo.image.newImageData(4, 4)
		pcall(d.mapPixel, d, function(x, y, r, g, b, a)
			if x == 1 then gc(d) end
			return r, g, b, a
		end)
		pcall(d.getPixel, d, 0, 0)
	end,
	function()
		local w = world(vemo.physics.newWorld(-2000, -2000, 2000, 2000, 0, 200, true))
		local victims = S.objectsof("Body")
		w:setCallbacks(function(a, b, c)
			gc(c)
			local v = victims[S.rng.int(math.max(#victims, 1))]
			if v then pcall(v.destroy, v) end
			if S.rng.chance(30) then gc(w) end
		end)
		for _ = 1, 30 do pcall(w.update, w, 1 / 30) end
	end,
	function()
		local f = vemo.filesystem.newFile(S.rng.pick({"main.lua", "fuzz.lua"}))
		local ok, it = pcall(f.lines, f)
		if ok then
			pcall(it)
			pcall(f.close, f)
			pcall(it)
			gc(f)
			pcall(it)
		end
	end,
	function()
		pcall(vemo.filesystem.write, "lines.txt", "a\nb\nc\n")
		local ok, it = pcall(vemo.filesystem.lines, "lines.txt")
		if ok then
			pcall(it)
			pcall(vemo.filesystem.remove, "lines.txt")
			pcall(it)
			pcall(it)
		end
	end,
	function()
		-- An object sent, then taken away from the sender at once.
		local d = vemo.image.newImageData(2, 2)
		local ok, list = pcall(vemo.thread.getThreads)
		if ok then
			for _, name in ipairs(F.sortedkeys(list)) do pcall(list[name].send, list[name], "object", d) end
		end
		gc(d)
		collectgarbage()
	end,
	function()
		local r = vemo.font.newRasterizer(vemo._vera_ttf, S.rng.int(20))
		local fd = vemo.font.newFontData(r)
		gc(r)
		local ok, font = pcall(vemo.graphics.newFont, fd)
		gc(fd)
		if ok then
			pcall(vemo.graphics.setFont, font)
			gc(font)
			pcall(vemo.graphics.print, "after", 1, 1)
			pcall(font.getWidth, font, "x")
		end
	end,
	function()
		local d = vemo.image.newImageData(8, 8)
		local img = vemo.graphics.newImage(d)
		gc(d)
		collectgarbage()
		pcall(vemo.graphics.draw, img, 1, 1, S.rng.int(4), 2, 2)
		gc(img)
		pcall(vemo.graphics.draw, img, 1, 1)
	end,
}

local function resolve(key)
	local m, name = key:match("^(%a+)%.(%a+)$")
	if vemo[m] ~= nil then
		return vemo[m][name], nil
	end
	local list = S.objectsof(m)
	local self = list[S.rng.int(math.max(#list, 1))]
	if self == nil then return nil end
	return self[name], self
end

local function make(mutate)
	local entry = makers[S.rng.int(#makers)]
	local key, build = entry[1], entry[2]
	local ok, a = pcall(build)
	if not ok or a == nil then return end
	local f, self = resolve(key)
	if type(f) ~= "function" then return end
	local n = #a
	for i = 1, n do if a[i] == nil then n = math.max(n, i) end end
	if mutate then
		for _ = 1, S.rng.int(2) do
			local i = S.rng.int(n + 1)
			a[i] = S.value()
			if i > n then n = i end
		end
	end
	S.call(key, f, a, n, self)
	-- A new thread is remembered, so that it is ended before the run ends.
	if key == "thread.newThread" then
		for _, t in ipairs(S.objectsof("Thread")) do threads[t] = true end
	end
end

local function traffic()
	-- Hostile messages to every thread there is, and whatever they sent back.
	local ok, list = pcall(vemo.thread.getThreads)
	if ok and type(list) == "table" then
		for _, name in ipairs(F.sortedkeys(list)) do
			local t = list[name]
			pcall(t.send, t, S.rng.pick({"hostile", "x", "error", "seed"}), S.value())
		end
	end
	for _, name in ipairs({"hostile", "snippet", "img", "x", "object"}) do
		local ok, v = pcall(main.receive, main, name)
		if ok then S.put(v) end
	end
end

function vemo.load()
	require("vemo.audio")
	main = vemo.thread.getThread("main")
	S = F.new({seed = seed})
	S.extras = {
		function() make(false) end,
		function() make(true) end,
		function() make(true) end,
		function(nested) if not nested then traffic() end end,
	}
	-- One object of each kind to begin with.
	for i = 1, #makers do
		local ok, a = pcall(makers[i][2])
		if ok and a ~= nil then
			local f, self = resolve(makers[i][1])
			if type(f) == "function" then S.call(makers[i][1], f, a, #a, self) end
		end
	end
	for _, m in ipairs(F.MODULES) do
		S.put(vemo._modules[m])
	end
	S.put(vemo._vera_ttf)
	S.scantypes()
	-- FUZZ_THREADS starts that many fuzzing threads at once, for a run that stresses them.
	for i = 1, tonumber(os.getenv("FUZZ_THREADS")) or 0 do
		local ok, t = pcall(vemo.thread.newThread, "busy" .. i, fuzzcode())
		if ok then
			threads[t] = true
			S.put(t)
			pcall(t.start, t)
		end
	end
	if filestress then filestress.start(F, seed, tonumber(os.getenv("FUZZ_FILES"))) end
	print(("fuzz seed %d, %d actions"):format(seed, budget))
end

-- The events the fuzz pushes come back through the game's callbacks, which call again.
for _, name in ipairs({"keypressed", "keyreleased", "mousepressed", "mousereleased",
	"joystickpressed", "joystickreleased", "focus"}) do
	vemo[name] = function(...)
		if done then return end
		local args = {...}
		for i = 1, select("#", ...) do S.put(args[i]) end
		for _ = 1, S.rng.int(3) - 1 do
			local ok, err = pcall(S.step, true)
			if not ok then print("driver error", err) end
		end
		-- The loop presents the frame after these.
		S.revive()
	end
end

local function run(n)
	for _ = 1, n do
		if actions >= budget then break end
		actions = actions + 1
		local ok, err = pcall(S.step, false)
		if not ok then print("driver error", err) end
	end
	S.revive()
end

function vemo.update(dt)
	-- Pushed again each frame: the queue may have been full.
	if done then pcall(vemo.event.push, "q") return end
	run(PERFRAME)
	if filestress then filestress.step() end
	if actions >= budget then
		done = true
		-- Every thread started here ends before the run does.
		for t in pairs(threads) do
			pcall(t.kill, t)
		end
		if filestress then filestress.finish() end
		print("fuzz done")
		collectgarbage()
		io.stderr:write(("seed %d: %d calls in this state, Lua heap %d KB\n"):format(seed, S.calls, collectgarbage("count")))
		if arg[4] == "coverage" then
			-- Every function and method this state knows, with the number of calls it got.
			local all = {}
			for _, m in ipairs(F.MODULES) do
				for _, name in ipairs(type(vemo[m]) == "table" and F.sortedkeys(vemo[m], true) or {}) do
					all[#all + 1] = m .. "." .. name
				end
			end
			for tname, mt in pairs(debug.getregistry()) do
				if type(tname) == "string" and type(mt) == "table" and rawget(mt, "__index") == mt
					and type(rawget(mt, "typeOf")) == "function" then
					for _, name in ipairs(F.sortedkeys(mt, true)) do all[#all + 1] = tname .. "." .. name end
				end
			end
			table.sort(all)
			for _, key in ipairs(all) do io.stderr:write(("%6d %6d %s\n"):format(S.seen[key] or 0, S.ok[key] or 0, key)) end
		end
		vemo.event.push("q")
	end
end

function vemo.draw()
	if done then return end
	run(PERFRAME / 2)
end
