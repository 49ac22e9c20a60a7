-- The wheels show the digits of the release, left to right: the first "d.d.d" of the release
-- string, and 0 for each part that is not there.
local spy = dofile(arg[1] .. "/../spy.lua")

local wheels
function spy.drawn(frame, calls)
	wheels = {}
	for _, c in ipairs(calls) do
		local name = c[1] == "draw" and spy.fmt(c[2])
		if name and name:match("^wheel_") then
			wheels[#wheels + 1] = string.format("%s at %s", name:sub(7), spy.fmt(c[3]))
		end
	end
end

function vemo.run()
	local cases = { "0.6.2", "1.2", "7", "", "9.8.7-beta", "v3.4.5", "release 1.0.4 (2)",
		"a.b.c", "4..2" }
	local release = vemo._version_string
	for _, s in ipairs(cases) do
		vemo._version_string = s
		vemo.load()
		vemo.draw()
		print(string.format("%-20s %s", "\"" .. s .. "\"", table.concat(wheels, ", ")))
	end
	vemo._version_string = release
end
