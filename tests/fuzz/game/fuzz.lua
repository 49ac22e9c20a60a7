-- The fuzzer's engine, shared by the main state and by every thread it starts (a thread
-- gets this text as the head of its code). It calls every module function and every
-- method it can find with hostile argument lists drawn from its own generator, so that
-- one seed gives the same calls on every platform and in every build.
local F = {}

-- Park and Miller's minimal standard generator: every product stays below 2^53, so plain
-- Lua numbers compute it exactly everywhere; math.random's sequence is the C library's.
function F.rng(seed)
	local x = math.floor(math.abs(tonumber(seed) or 1)) % 2147483646 + 1
	local r = {}
	function r.next()
		x = (x * 48271) % 2147483647
		return x
	end
	function r.int(n) -- 1..n
		return r.next() % n + 1
	end
	function r.pick(list)
		return list[r.int(#list)]
	end
	function r.chance(percent)
		return r.int(100) <= percent
	end
	return r
end

local MODULES = {"filesystem", "event", "keyboard", "mouse", "joystick", "timer", "image",
	"font", "graphics", "physics", "thread", "audio"}
F.MODULES = MODULES

local function sortedkeys(t, wantfunctions)
	local keys = {}
	for k, v in pairs(t) do
		if type(k) == "string" and (not wantfunctions or type(v) == "function") then
			keys[#keys + 1] = k
		end
	end
	table.sort(keys)
	return keys
end
F.sortedkeys = sortedkeys

-- Numbers that break conversions and sizes; sizes stay within what a blank picture of
-- either side may allocate (a large side paired with a large one is refused).
local NUMBERS = {0, -0, 1, -1, 2, 3, 7, 0.5, -0.5, 1 / 3, 16, 100, 255, 256, 1000, 65535,
	65536, -65536, 1e9, -1e9, 2 ^ 31, 2 ^ 31 - 1, -2 ^ 31, 2 ^ 32, 2 ^ 53, 2 ^ 63, -2 ^ 63,
	1e300, -1e300, 1e-300, 5e-324, math.huge, -math.huge, 0 / 0, math.pi, 32, 65, 12}

local STRINGS = {"", "a", "q", "kp", "kr", "mp", "f", "l", "r", "m", "wu", "x1", "c", "ld",
	"fill", "line", "center", "left", "right", "justify", "escape", "space", "a\0b", "\0",
	"main.lua", "conf.lua", "fuzz.lua", "thread.lua", "nofile", "..", ".", "a/b/c",
	"save.txt", "dir", "dir/x.txt", "%s%n%d%%", "10", "-1", "nan", "inf", "0x10", "1e400",
	"\195\169", string.rep("\255", 300), "   ", "r", "w", "a", "c", "tga", "bmp", "png",
	"main", "error", "Image", "Body", "World", "Thread", "File", "static", "stream",
	string.rep("long text with words ", 100), string.rep("x", 4096),
	"abcdefghijklmnopqrstuvwxyz0123456789", "\n\n\n", "a\tb\rc\n"}

-- Lines a thread may run as its whole code: none of them runs for long.
F.SNIPPETS = {
	"",
	"error('snippet failed')",
	"error({})",
	"local t = vemo.thread.getThread(); t:send('x', 1)",
	"vemo.thread.getThread('main'):send('snippet', vemo._vera_ttf)",
	"this is not lua",
	"return 1, 2, 3",
	"for i = 1, 1000 do local x = {} end",
	"require('vemo.image'); local d = vemo.image.newImageData(4, 4); vemo.thread.getThread('main'):send('img', d)",
}

local function hostiletable()
	local mt = {
		__index = function() error("index trap") end,
		__tostring = function() return {} end,
		__len = function() return -1 end,
		__eq = function() error("eq trap") end,
	}
	return setmetatable({1, 2, 3}, mt)
end

-- Builds a fuzzing session over one Lua state. ctx tells what must not happen there.
--   ctx.seed, ctx.inthread, ctx.extra (values of the state's own to add to the pool)
function F.new(ctx)
	local S = {rng = F.rng(ctx.seed), calls = 0, depth = 0, inthread = ctx.inthread, seen = {}, ok = {}}
	local rng = S.rng
	local objects = {} -- framework objects, fixed number of slots
	local SLOTS = 128
	local inpool = setmetatable({}, {__mode = "k"})
	local slot = 0
	local destroyed = {} -- proxies whose __gc ran by hand
	local iterators = {} -- functions handed out by lines()
	local types = {} -- name -> metatable of every framework type this state knows
	local typenames = {}
	local uniq = 0

	function S.put(v)
		if type(v) == "userdata" and inpool[v] == nil then
			slot = slot % SLOTS + 1
			if objects[slot] ~= nil then inpool[objects[slot]] = nil end
			objects[slot] = v
			inpool[v] = true
		end
	end

	function S.putiter(f)
		iterators[(#iterators % 8) + 1] = f
	end

	function S.objectsof(name)
		local out = {}
		for i = 1, SLOTS do
			local o = objects[i]
			if o ~= nil then
				local ok, yes = pcall(function() return o:typeOf(name) end)
				if ok and yes then out[#out + 1] = o end
			end
		end
		return out
	end

	function S.scantypes()
		local reg = debug.getregistry()
		types, typenames = {}, {}
		for k, v in pairs(reg) do
			if type(k) == "string" and type(v) == "table" and rawget(v, "__index") == v
				and type(rawget(v, "typeOf")) == "function" then
				types[k] = v
			end
		end
		typenames = sortedkeys(types)
	end

	local tables = {
		function() return {} end,
		function() return {1, 2, 3, 4, 5, 6} end,
		function() return {x = 1, y = 2} end,
		hostiletable,
		function() local t = {}; t[1] = t; t.self = t; return t end,
		function() local t = {}; for i = 1, 1000 do t[i] = i end; return t end,
		function() return {0 / 0, math.huge, -1} end,
	}

	local function action_function()
		-- Runs a couple of actions when the framework calls it: a callback that calls back.
		return function(...)
			local args = {...}
			for i = 1, select("#", ...) do S.put(args[i]) end
			if S.depth < 3 then
				S.depth = S.depth + 1
				for _ = 1, rng.int(3) - 1 do S.step(true) end
				S.depth = S.depth - 1
			end
			if rng.chance(20) then error("callback fails") end
			if rng.chance(10) then return {} end
			return rng.chance(50)
		end
	end

	local functions = {
		function() return function() end end,
		function() return function() error("hostile function") end end,
		function() return function(...) return ... end end,
		function() return function() return coroutine.yield(1) end end,
		function() return tostring end,
		action_function,
	}

	function S.value()
		local k = rng.int(100)
		if k <= 30 then
			local o = objects[rng.int(SLOTS)]
			if o ~= nil then return o end
			return rng.pick(NUMBERS)
		elseif k <= 33 then
			return destroyed[rng.int(8)]
		elseif k <= 55 then
			return rng.pick(NUMBERS)
		elseif k <= 60 then
			return rng.int(12) - 2 -- small integers, the common case
		elseif k <= 75 then
			return rng.pick(STRINGS)
		elseif k <= 79 then
			return nil
		elseif k <= 82 then
			return rng.chance(50)
		elseif k <= 88 then
			return rng.pick(tables)()
		elseif k <= 92 then
			return rng.pick(functions)()
		elseif k <= 94 then
			local co = coroutine.create(function(...) coroutine.yield(...) end)
			if rng.chance(50) then coroutine.resume(co) coroutine.resume(co) end
			return co
		elseif k <= 96 then
			local u = newproxy(true)
			getmetatable(u).__tostring = function() return rng.pick(typenames) or "Image" end
			return u
		elseif k <= 97 then
			return io.stdout
		elseif k <= 98 then
			-- A framework proxy under another type's metatable.
			local o = objects[rng.int(SLOTS)]
			local mt = types[rng.pick(typenames) or ""]
			if o ~= nil and mt ~= nil then
				local copy = o
				pcall(debug.setmetatable, copy, mt)
				return copy
			end
			return 0 / 0
		else
			return ctx.extra and rng.pick(ctx.extra) or "extra"
		end
	end

	-- Mostly what a call accepts, so that it gets past its checks; now and then one
	-- hostile value among them.
	local ENUMS = {"fill", "line", "left", "center", "right", "r", "w", "a", "l", "main",
		"x", "tga", "bmp", "kp", "a", "space"}
	function S.plausible()
		local k = rng.int(100)
		if k <= 55 then
			return rng.int(301) - 51
		elseif k <= 65 then
			return (rng.int(2001) - 1001) / 100
		elseif k <= 80 then
			local o = objects[rng.int(SLOTS)]
			if o ~= nil then return o end
			return rng.int(10)
		elseif k <= 88 then
			return rng.pick(ENUMS)
		elseif k <= 95 then
			return rng.chance(50)
		else
			return S.value()
		end
	end

	function S.args(most)
		local plausible = rng.chance(50)
		local n = rng.int((most or 7) + (plausible and 5 or 1)) - 1
		local a = {}
		for i = 1, n do a[i] = plausible and S.plausible() or S.value() end
		return a, n
	end

	-- The arguments of a call that went through, kept to be replayed with a hostile
	-- value or two: that reaches what lies past a function's checks.
	local good, goodkeys = {}, {}
	local function remember(key, f, a, n, self)
		if good[key] == nil then goodkeys[#goodkeys + 1] = key end
		local copy = {}
		for i = 1, n do copy[i] = a[i] end
		good[key] = {f = f, a = copy, n = n, self = self}
	end

	function S.replay()
		local key = goodkeys[rng.int(math.max(#goodkeys, 1))]
		local g = key and good[key]
		if g == nil then return end
		local a, n = {}, g.n
		for i = 1, n do a[i] = g.a[i] end
		for _ = 1, rng.int(3) - 1 do
			local i = rng.int(n + 1)
			a[i] = rng.chance(50) and S.value() or S.plausible()
			if i > n then n = i end
		end
		local self = g.self
		if self ~= nil and rng.chance(10) then self = S.value() end
		return S.call(key, g.f, a, n, self)
	end

	local trace = os.getenv("FUZZ_TRACE")
	local function absorb(key, ok, ...)
		if trace and key:find(trace) then
			io.stderr:write(key, " ", tostring(ok), " ", tostring((...)), "\n")
		end
		local n = select("#", ...)
		local r = {...}
		for i = 1, n do
			local v = r[i]
			if type(v) == "userdata" then
				S.put(v)
			elseif type(v) == "function" and ok and key:find("lines$") then
				S.putiter(v)
			end
		end
		if ok then S.ok[key] = (S.ok[key] or 0) + 1 end
		return ok
	end

	-- What may not be called as drawn, and why. Each returns false to skip the call, or
	-- fixes the arguments in place.
	local function numberabove(v, limit)
		local n = tonumber(v)
		return n ~= nil and (n > limit or n ~= n)
	end
	local function clampnumbers(a, n, limit, to)
		for i = 1, n do
			if numberabove(a[i], limit) then a[i] = to end
		end
	end
	local guards = {}
	-- Would block until an event comes that nothing sends.
	guards["event.wait"] = function() return false end
	-- A "q" ends the main loop; the run ends itself once the calls are made.
	guards["event.push"] = function(a, n)
		if a[1] == "q" then a[1] = "f" end
		return true
	end
	-- A sleep of hours is a hang to the test, not a fault.
	guards["timer.sleep"] = function(a, n) clampnumbers(a, n, 2, 1) return true end
	-- A screen of gigabytes is refused by memory, not by the framework.
	guards["graphics.setMode"] = function(a, n) clampnumbers(a, n, 1024, 64) return true end
	guards["graphics.checkMode"] = guards["graphics.setMode"]
	-- Glyphs of thousands of pixels take gigabytes to rasterise.
	for _, name in ipairs({"graphics.newFont", "graphics.newFont1", "graphics.setFont",
		"graphics.setFont1", "font.newRasterizer"}) do
		guards[name] = function(a, n) clampnumbers(a, n, 200, 12) return true end
	end
	-- A real folder outside the game could be mounted as its source: reads of devices
	-- there never end.
	guards["filesystem.setSource"] = function(a, n)
		return type(a[1]) ~= "string" or not (a[1]:find("^/") or a[1]:find("%.%."))
	end
	guards["filesystem.init"] = guards["filesystem.setSource"]
	-- A demand waits for a name nothing sends: it is given one that is already there.
	guards["Thread.demand"] = function(a, n, self)
		if S.inthread and rng.chance(50) then return false end
		if type(a[1]) == "string" or type(a[1]) == "number" then
			uniq = uniq + 1
			a[1] = "demand" .. uniq .. "#" .. tostring(ctx.id or "main")
			local ok = pcall(function() self:send(a[1], true) end)
			return ok
		end
		return true
	end
	-- A thread that waits for another may wait for one that waits for it, or for the main
	-- thread, which never ends.
	guards["Thread.wait"] = function() return not S.inthread end
	S.guards = guards

	function S.call(key, f, a, n, self)
		local g = guards[key]
		if g ~= nil and not g(a, n, self) then return end
		S.calls = S.calls + 1
		S.seen[key] = (S.seen[key] or 0) + 1
		local copy = {}
		for i = 1, n do copy[i] = a[i] end
		local ok
		if self ~= nil then
			ok = absorb(key, pcall(f, self, unpack(a, 1, n)))
		else
			ok = absorb(key, pcall(f, unpack(a, 1, n)))
		end
		if ok then remember(key, f, copy, n, self) end
		return ok
	end

	local modulenames = {}
	function S.scanmodules()
		for _, m in ipairs(MODULES) do
			if type(vemo[m]) == "table" then
				modulenames[m] = sortedkeys(vemo[m], true)
			end
		end
	end

	function S.callmodule()
		local m = rng.pick(MODULES)
		local names = modulenames[m]
		if names == nil or #names == 0 or type(vemo[m]) ~= "table" then return end
		local name = rng.pick(names)
		local f = vemo[m][name]
		if type(f) ~= "function" then return end
		local a, n = S.args()
		return S.call(m .. "." .. name, f, a, n)
	end

	function S.callmethod()
		local tname = rng.pick(typenames)
		if tname == nil then return end
		local mt = types[tname]
		local methods = sortedkeys(mt, true)
		local mname = rng.pick(methods)
		local self
		local k = rng.int(10)
		if k <= 7 then
			local mine = S.objectsof(tname)
			self = #mine > 0 and mine[rng.int(#mine)] or S.value()
		elseif k == 8 then
			self = destroyed[rng.int(8)]
		else
			self = S.value()
		end
		local a, n = S.args(6)
		return S.call(tname .. "." .. mname, mt[mname], a, n, self)
	end

	function S.destroy()
		local o = objects[rng.int(SLOTS)]
		if o == nil then return end
		local mt = getmetatable(o)
		if type(mt) == "table" and type(rawget(mt, "__gc")) == "function" then
			pcall(rawget(mt, "__gc"), o)
			destroyed[rng.int(8)] = o
		end
	end

	function S.dropslot()
		objects[rng.int(SLOTS)] = nil
	end

	function S.iterate()
		local f = iterators[rng.int(8)]
		if f ~= nil then
			for _ = 1, rng.int(4) do
				local a, n = S.args(2)
				if not pcall(f, unpack(a, 1, n)) then break end
			end
		end
	end

	-- Gives a module's reference back as a game may, calls its functions once, and
	-- opens it again so that the rest of the run has it.
	function S.giveback()
		local m = rng.pick(MODULES)
		local proxy = vemo._modules and vemo._modules[m]
		if proxy == nil then return end
		local mt = getmetatable(proxy)
		local old = vemo[m]
		pcall(mt.__gc, proxy)
		collectgarbage()
		for _ = 1, 3 do
			local names = modulenames[m]
			if names and #names > 0 and type(old) == "table" then
				local name = rng.pick(names)
				local a, n = S.args(3)
				S.call(m .. "." .. name, old[name], a, n)
			end
		end
		local open = package.preload["vemo." .. m]
		if open then pcall(open) end
		S.scanmodules()
		S.scantypes()
	end

	function S.incoroutine()
		local co = coroutine.create(function()
			for _ = 1, rng.int(4) do
				S.step(true)
				if rng.chance(30) then coroutine.yield() end
			end
		end)
		coroutine.resume(co)
		if rng.chance(50) then coroutine.resume(co) end
		-- A suspended coroutine in the pool is collected with whatever it holds.
		if rng.chance(30) then objects[rng.int(SLOTS)] = nil end
	end

	-- A module whose reference the fuzz gave back is opened again now and then: the main
	-- loop itself calls the timer, graphics, event and audio modules, and would fail into
	-- the error screen, which waits for a key; the others would be gone for the rest of
	-- the run.
	local PROBES = {
		filesystem = "getSaveDirectory", event = "pump", keyboard = "getKeyRepeat",
		mouse = "getX", joystick = "getNumJoysticks", timer = "getTime",
		image = "newImageData", font = "newFontData", graphics = "isCreated",
		physics = "newWorld", thread = "getThread", audio = "getVolume",
	}
	function S.revive()
		for _, m in ipairs(MODULES) do
			local t = vemo[m]
			local f = type(t) == "table" and t[PROBES[m]]
			if f then
				local ok, err = pcall(f)
				local text = tostring(err)
				if not ok and (text:find("module is not loaded") or text:find("module has been unloaded")) then
					pcall(package.preload["vemo." .. m])
					S.scanmodules()
				end
			end
		end
	end

	-- Callers add their own actions (makers, thread traffic) through S.extras.
	S.extras = {}

	function S.step(nested)
		local k = rng.int(100)
		if k <= 25 then
			S.callmodule()
		elseif k <= 55 then
			S.callmethod()
		elseif k <= 80 then
			S.replay()
		elseif k <= 84 then
			S.destroy()
		elseif k <= 86 then
			S.dropslot()
		elseif k <= 88 then
			S.iterate()
		elseif k <= 89 then
			if not nested then collectgarbage() end
		elseif k <= 91 then
			if not nested then S.incoroutine() end
		elseif k <= 92 then
			if not nested and rng.chance(15) then S.giveback() end
		else
			local e = S.extras[rng.int(math.max(#S.extras, 1))]
			if e then e(nested) end
		end
	end

	S.scanmodules()
	S.scantypes()
	return S
end

return F
