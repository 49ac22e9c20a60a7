-- Driven by run.sh on a virtual X display. Each step writes a file that lets the
-- script go on to the next one.
local steps = os.getenv("VEMO_STEPS")

local function signal(name)
	local f = assert(io.open(steps .. "/" .. name, "w"))
	f:write("1")
	f:close()
end

local k, m = vemo.keyboard, vemo.mouse
local presses = {a = 0, b = 0}
local heldAtEveryPress = {a = true, b = true}

function vemo.load()
	k.setKeyRepeat(40, 20)
	print("repeat: " .. table.concat({k.getKeyRepeat()}, " "))
	m.setGrab(true)
	print("grabbed: " .. tostring(m.isGrabbed()))
	m.setGrab(false)
	print("grabbed after release: " .. tostring(m.isGrabbed()))
	signal("ready")
end

function vemo.keypressed(key, unicode)
	if not presses[key] then
		print("unexpected key " .. key)
		return
	end
	presses[key] = presses[key] + 1
	heldAtEveryPress[key] = heldAtEveryPress[key] and k.isDown(key)
	if key == "a" and presses.a == 1 then
		print("a pressed: unicode " .. unicode .. ", isDown('a') " .. tostring(k.isDown("a")) ..
			", isDown('b') " .. tostring(k.isDown("b")))
	elseif key == "a" and presses.a == 3 then
		print("a repeats while held")
		signal("repeated")
	elseif key == "b" then
		signal("pressed")
	end
end

function vemo.keyreleased(key)
	print(key .. " released: isDown('" .. key .. "') " .. tostring(k.isDown(key)) ..
		", down at every press " .. tostring(heldAtEveryPress[key]))
	if key == "a" then
		k.setKeyRepeat()
		print("repeat: " .. table.concat({k.getKeyRepeat()}, " "))
		signal("released")
	else
		print("b pressed " .. presses.b .. " time(s)")
		signal("single")
	end
end

function vemo.mousepressed(x, y, button)
	print("mouse pressed at " .. x .. " " .. y .. " " .. button .. ": isDown('l') " ..
		tostring(m.isDown("l")) .. ", isDown('r') " .. tostring(m.isDown("r")))
	signal("clicked")
end

function vemo.mousereleased(x, y, button)
	print("mouse released " .. button .. ": isDown('l') " .. tostring(m.isDown("l")))
	vemo.event.push("q")
end

function vemo.update()
	if vemo.timer.getTime() > 20 then
		print("the script stopped driving")
		vemo.event.push("q")
	end
end
