-- Hats and a trackball built from axes, and more axes than Lua's stack holds at once.
require("vemo.event")
require("vemo.joystick")

local path = os.getenv("SDL_JOYSTICK_DEVICE")

-- One js_event record: time, 16-bit value, type (2 axis), number.
local function axis(number, value)
	if value < 0 then value = value + 65536 end
	return string.char(0, 0, 0, 0, value % 256, math.floor(value / 256), 2, number)
end

local function send(...)
	local f = assert(io.open(path, "ab"))
	f:write(...)
	f:close()
	vemo.event.pump()
end

local function show(label, ...)
	local t = {}
	for i = 1, select("#", ...) do t[#t + 1] = tostring((select(i, ...))) end
	print(label .. ": " .. table.concat(t, " "))
end

function vemo.run()
	local j = vemo.joystick
	show("counts", j.getNumAxes(0), j.getNumHats(0), j.getNumBalls(0), j.getNumButtons(0))
	show("centred", j.getHat(0, 0), j.getHat(0, 1))

	-- Hat 0 is made of axes 40 (x) and 41 (y), hat 1 of axes 42 and 43.
	local positions = {
		{0, -1, "up"}, {1, 0, "right"}, {0, 1, "down"}, {-1, 0, "left"},
		{1, -1, "right and up"}, {1, 1, "right and down"}, {-1, -1, "left and up"},
		{-1, 1, "left and down"}, {0, 0, "centre"},
	}
	for _, p in ipairs(positions) do
		send(axis(40, p[1] * 32767), axis(41, p[2] * 32767))
		show("hat 0 " .. p[3], j.getHat(0, 0))
	end
	send(axis(42, -20000), axis(43, 20000))
	show("hat 1 left and down", j.getHat(0, 1), j.getHat(0, 0))
	show("hats out of range", j.getHat(0, 2), j.getHat(0, -1), j.getHat(1, 0))

	-- The trackball, axes 44 and 45, reports the motion since the last read.
	send(axis(44, 5), axis(45, -3))
	show("ball", j.getBall(0, 0))
	show("ball again", j.getBall(0, 0))
	show("balls out of range", select("#", j.getBall(0, 1)), select("#", j.getBall(0, -1)))

	for a = 0, 39 do send(axis(a, (a - 20) * 1024)) end
	local values = {j.getAxes(0)}
	show("getAxes count", #values, select("#", j.getAxes(0)))
	show("getAxes first and last", values[1], values[21], values[40], j.getAxis(0, 39))
end
