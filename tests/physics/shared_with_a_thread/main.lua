-- A game hands its world, a body, a shape and a joint to a worker thread through the
-- mailbox. The worker moves, weighs, pushes and queries them, and makes and destroys
-- shapes, bodies and joints of its own on that world, while the main state steps it
-- with contact callbacks set; the callbacks use physics functions too and send the
-- messages the worker waits for. A callback also waits for an answer that the worker
-- can only give after using the world: the world is not locked while callbacks run.
-- Then the main state lets go of everything first and the worker goes on with what it
-- holds.
require("vemo.physics")
require("vemo.thread")
local P = vemo.physics

function vemo.run()
	local w = P.newWorld(-2000, -2000, 2000, 2000, 0, 300)
	local ground = P.newBody(w, 0, 200)
	local floor = P.newRectangleShape(ground, 1000, 20)
	floor:setData("floor")
	local bodies, shapes = {}, {}
	for i = 1, 12 do
		local b = P.newBody(w, -120 + 20 * i, 100 - 10 * (i % 3))
		shapes[i] = i % 2 == 0 and P.newCircleShape(b, 8) or P.newRectangleShape(b, 14, 14)
		shapes[i]:setData(i)
		b:setMassFromShapes()
		bodies[i] = b
	end
	local hinge = P.newRevoluteJoint(bodies[3], bodies[4], -60, 90)

	local t = vemo.thread.newThread("worker", "worker.lua")
	t:start()
	local events, ticks = 0, 0
	local function count(a, b, contact)
		events = events + 1
		local x, y = contact:getPosition()
		-- Physics from a callback, and a message to the worker, which may be waiting.
		bodies[1]:getPosition()
		if events % 40 == 0 then
			ticks = ticks + 1
			t:send("tick", ticks)
		end
	end

	t:send("world", w)
	t:send("body", bodies[1])
	t:send("shape", shapes[2])
	t:send("joint", hinge)
	t:send("ground", ground)

	-- The first contact asks the worker to move a body, and waits for it.
	local answer
	w:setCallbacks(function()
		if answer == nil then
			t:send("ask", 42)
			answer = t:demand("answer")
		end
	end)
	for i = 1, 120 do
		w:update(1 / 60)
		if answer ~= nil then break end
	end
	print("answer from the worker", answer)
	w:setCallbacks(count, count, count)

	local steps = 0
	while t:peek("done") == nil and t:peek("error") == nil do
		w:update(1 / 60)
		steps = steps + 1
		-- The worker waits for ticks; the callbacks may fall quiet.
		if steps % 20 == 0 then
			ticks = ticks + 1
			t:send("tick", ticks)
		end
		bodies[5]:applyForce(0, -50)
		-- The body the worker pushes too.
		bodies[1]:applyForce(0, -1)
		bodies[1]:applyTorque(0.1)
		bodies[1]:getLinearVelocity()
		bodies[1]:getAngularVelocity()
		bodies[1]:setAngularVelocity(0.5)
		if steps % 30 == 0 then
			-- A callback's own body, made and gone while the worker works.
			local b = P.newBody(w, 0, 150, 1, 1)
			P.newCircleShape(b, 4)
			b:destroy()
		end
	end
	print("worker", t:demand("done"))
	print("stepped", steps > 0, "events", events > 0)

	-- The main state drops the world and all it made; the worker still holds a body,
	-- a shape, a joint and the world, and lets go of them last.
	w, ground, floor, bodies, shapes, hinge = nil
	collectgarbage()
	collectgarbage()
	t:send("alone", true)
	local other = P.newWorld(-100, -100, 100, 100, 0, 10)
	local b = P.newBody(other, 0, 0, 1, 1)
	P.newCircleShape(b, 5)
	while t:peek("left") == nil and t:peek("error") == nil do
		other:update(1 / 60)
		b:getPosition()
	end
	print("worker alone", t:demand("left"))
	t:wait()
	print("thread error", t:peek("error"))
end
