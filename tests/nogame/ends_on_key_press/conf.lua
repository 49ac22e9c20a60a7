-- Any key press ends the scene, keys without a character too; mouse buttons and focus do not.
-- The events are pushed on the second frame; the scene answers each key press by pushing "q",
-- and the first "q" ends the main loop.
local spy = dofile(arg[1] .. "/../spy.lua")
spy.nosleep = true
spy.events = true

function spy.drawn(frame)
	if frame == 2 then
		local e = vemo.event
		e.push("mp", "l", 10, 20)
		e.push("mr", "l", 10, 20)
		e.push("mp", "wd", 300, 200)
		e.push("f", false)
		e.push("kp", "a", 97)
		e.push("kp", "lshift", 0)
		e.push("kp", "f1", 0)
		e.push("kp", "escape", 27)
		e.push("kp", " ", 32)
	elseif frame == 5 then
		print("still running at frame 5")
		vemo.event.push("q")
	end
end
