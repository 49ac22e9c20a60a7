-- Events pushed by the game reach its callbacks through the main loop, with their fields
-- in the order the callbacks take them.
local function show(name)
	return function(...)
		local t = {}
		for i = 1, select("#", ...) do t[#t + 1] = tostring((select(i, ...))) end
		print(name .. "(" .. table.concat(t, ", ") .. ")")
	end
end

vemo.keypressed = show("keypressed")
vemo.keyreleased = show("keyreleased")
vemo.mousepressed = show("mousepressed")
vemo.mousereleased = show("mousereleased")
vemo.joystickpressed = show("joystickpressed")
vemo.joystickreleased = show("joystickreleased")
vemo.focus = show("focus")

local quits = 0
function vemo.quit()
	quits = quits + 1
	print("quit " .. quits)
	if quits == 1 then
		-- Refused once; the next frame brings the second request.
		vemo.event.push("q")
		return true
	end
end

function vemo.load()
	for _ in vemo.event.poll() do end -- whatever opening the window queued
	local push = vemo.event.push
	push("kp", "a", 97)
	push("kr", "a")
	push("mp", "r", 30, 40)
	push("mr", "wd", 50, 60)
	push("jp", 2, 7)
	push("jr", 2, 7)
	push("f", false)
	push("f", true)
	push("q")
	push("kp", "z", 122) -- after the quit request: still delivered, as the quit is refused
end
