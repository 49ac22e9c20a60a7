-- Every contact callback gets what it asks for: the two shapes' values and a Contact
-- whatever its parameters; a function that takes fewer sees the same first values, one
-- that takes more sees nil past the third; varargs, C functions and a callback swapped
-- for one of another shape during the delivery all get the three.
require("vemo.physics")
local P = vemo.physics

local fmt, _, scene = dofile(arg[1] .. "/../report.lua")

local function describe(...)
	local t = {select("#", ...)}
	for i = 1, select("#", ...) do
		local v = select(i, ...)
		t[#t + 1] = type(v) == "userdata" and v:type() .. " " .. fmt(v:getNormal()) or tostring(v)
	end
	return table.concat(t, " ")
end

function vemo.run()
	local seen
	local cases = {
		{"none", function() seen = "called" end},
		{"one", function(a) seen = describe(a) end},
		{"two", function(a, b) seen = describe(a, b) end},
		{"three", function(a, b, c) seen = describe(a, b, c) end},
		{"four", function(a, b, c, d) seen = describe(a, b, c, d) end},
		{"varargs", function(...) seen = describe(...) end},
		{"one and varargs", function(a, ...) seen = describe(a, ...) end},
		{"locals only", function() local a, b, c = 1, 2, 3 seen = describe(a, b, c) end},
	}
	for _, c in ipairs(cases) do
		local s = scene()
		seen = nil
		s[1]:setCallbacks(c[2])
		s[1]:update(1 / 60)
		print(c[1], seen)
	end

	-- A C function itself as the callback: it is given all three, a Contact last.
	do
		local s = scene()
		local got = {}
		s[1]:setCallbacks(coroutine.wrap(function(...)
			local args = {...}
			while true do
				got[#got + 1] = describe(unpack(args, 1, 3))
				args = {coroutine.yield()}
			end
		end))
		s[1]:update(1 / 60)
		print("wrapped coroutine", got[1], #got)
	end

	-- The callback replaced during the delivery by one that takes the Contact: the
	-- remaining points come with it.
	do
		local s = scene()
		local log = {}
		local function full(a, b, c) log[#log + 1] = describe(a, b, c) end
		local function bare()
			log[#log + 1] = "bare"
			s[1]:setCallbacks(full)
		end
		s[1]:setCallbacks(bare)
		s[1]:update(1 / 60)
		print("swapped", table.concat(log, " | "))
		-- And back: a bare one set from inside a full one.
		log = {}
		s = scene()
		s[1]:setCallbacks(function(a, b, c)
			log[#log + 1] = describe(a, b, c)
			s[1]:setCallbacks(bare)
		end)
		s[1]:update(1 / 60)
		print("swapped back", table.concat(log, " | "))
	end

	-- Functions whose chunk name is long (a loaded string names its chunk with itself).
	for _, params in ipairs({"a, b", "a, b, c"}) do
		local s = scene()
		local src = "return function(" .. params .. ") SEEN = {a, b, c and c:type()} end"
		s[1]:setCallbacks(loadstring(src .. string.rep(" ", 5000))())
		s[1]:update(1 / 60)
		print("long chunk name", params, SEEN[1], SEEN[2], SEEN[3])
	end
end
