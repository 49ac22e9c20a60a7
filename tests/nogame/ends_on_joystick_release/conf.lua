-- Run by run.sh with a joystick whose button 1 is pressed and released: the release ends the
-- scene. A frame-5 "q" stops a scene that did not end.
local spy = dofile(arg[1] .. "/../spy.lua")
spy.nosleep = true
spy.events = true

function spy.drawn(frame)
	if frame == 5 then
		print("still running at frame 5")
		vemo.event.push("q")
	end
end
