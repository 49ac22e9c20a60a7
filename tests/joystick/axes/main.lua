-- Axes with their dead zone and snapping, buttons, closing and reopening, and item
-- numbers out of range, on one joystick fed through its device file.
require("vemo.event")
require("vemo.joystick")

local path = os.getenv("SDL_JOYSTICK_DEVICE")

-- One js_event record: time, 16-bit value, type (1 button, 2 axis), number.
local function record(kind, number, value)
	if value < 0 then value = value + 65536 end
	return string.char(0, 0, 0, 0, value % 256, math.floor(value / 256), kind, number)
end

-- Appends records and lets SDL read them.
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
	show("joysticks", j.getNumJoysticks(), j.getName(0) == path, j.isOpen(0), j.getName(1))
	show("counts", j.getNumAxes(0), j.getNumButtons(0), j.getNumBalls(0), j.getNumHats(0))

	for _, raw in ipairs({0, 327, -327, 328, -328, 16384, -16384, 32440, -32440, 32441, -32441,
			32767, -32768}) do
		send(record(2, 0, raw))
		show("axis 0 at " .. raw, j.getAxis(0, 0))
	end
	send(record(2, 1, -8192))
	show("getAxes", j.getAxes(0))
	show("getAxes of a string", j.getAxes("x"))
	show("axes out of range", j.getAxis(0, 2), j.getAxis(0, -1), j.getAxis(1, 0), j.getAxis(-1, 0))

	send(record(1, 1, 1))
	show("button 1 pressed", j.isDown(0, 0), j.isDown(0, 1), j.isDown(0, 2), j.isDown(0, -1), j.isDown(1, 1))
	send(record(1, 1, 0), record(1, 0, 1))
	show("button 0 pressed", j.isDown(0, 0), j.isDown(0, 1))

	show("no hats or balls", j.getHat(0, 0), select("#", j.getBall(0, 0)))

	show("open again", j.open(0), j.isOpen(0))
	j.close(0)
	show("closed", j.isOpen(0), j.getNumAxes(0), j.getAxis(0, 0), j.isDown(0, 0), select("#", j.getAxes(0)))
	j.close(0)
	show("reopened", j.open(0), j.isOpen(0), j.getNumAxes(0), j.getNumButtons(0))
end
