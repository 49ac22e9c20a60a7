-- Worlds and shapes can go to another thread's Lua state in a thread message. The
-- contact callbacks and shape values of one state are neither called, returned nor
-- replaced from another; once that state has closed they are gone, and the objects
-- go on in the state that still has them.
require("vemo.physics")
require("vemo.thread")
local P = vemo.physics

function vemo.run()
	local w = P.newWorld(-1000, -1000, 1000, 1000, 0, 300)
	local g = P.newBody(w, 0, 100)
	local ground = P.newRectangleShape(g, 400, 20)
	local b = P.newBody(w, 0, 40)
	local box = P.newRectangleShape(b, 20, 20)
	b:setMassFromShapes()
	ground:setData("ground")
	w:setCallbacks(function() end)

	local t = vemo.thread.newThread("worker", "worker.lua")
	t:start()
	t:send("world", w)
	t:send("ground", ground)
	t:send("box", box)
	print(t:demand("foreign"))
	w:setCallbacks(nil)
	t:send("go", true)
	print(t:demand("own"))
	t:wait()
	print("thread error", t:peek("error"))

	-- The thread's state is closed: what it kept is gone.
	print("callbacks left", select("#", w:getCallbacks()), w:getCallbacks())
	print("box value", box:getData())
	b:setPosition(0, 40)
	b:setLinearVelocity(0, 0)
	w:update(1 / 60)
	box:setData("box")
	local seen
	w:setCallbacks(function(a, c) seen = seen or tostring(a) .. ", " .. tostring(c) end)
	for i = 1, 60 do
		w:update(1 / 60)
		if seen then break end
	end
	print("main callback saw: " .. tostring(seen))
	t, w, g, ground, b, box = nil
	collectgarbage()
	collectgarbage()
	print("done")
end
