-- Button records read from the joystick's device file arrive as "jp" and "jr" events;
-- axis motion never appears as an event.
local path = os.getenv("SDL_JOYSTICK_DEVICE")

-- One js_event record: time, 16-bit value, type (1 button, 2 axis), number.
local function record(kind, number, value)
	if value < 0 then value = value + 65536 end
	return string.char(0, 0, 0, 0, value % 256, math.floor(value / 256), kind, number)
end

local function send(...)
	local f = assert(io.open(path, "ab"))
	f:write(...)
	f:close()
end

local function drain()
	local got = {}
	for e, a, b, c in vemo.event.poll() do
		got[#got + 1] = "[" .. table.concat({tostring(e), tostring(a), tostring(b), tostring(c)}, " ") .. "]"
	end
	return table.concat(got, " ")
end

function vemo.joystickpressed(j, b) print("joystickpressed(" .. j .. ", " .. b .. ")") end
function vemo.joystickreleased(j, b)
	print("joystickreleased(" .. j .. ", " .. b .. ")")
	vemo.event.push("q")
end

function vemo.load()
	drain() -- whatever opening the window queued
	send(record(1, 1, 1))
	print("button 1 pressed: " .. drain())
	send(record(2, 0, 20000), record(2, 1, -20000))
	print("axes moved: " .. drain() .. " axis 0 reads " .. vemo.joystick.getAxis(0, 0))
	send(record(1, 1, 0), record(1, 0, 1))
	print("button 1 released, 0 pressed: " .. drain())
	-- Now through the main loop to the callbacks.
	send(record(1, 0, 0))
end
