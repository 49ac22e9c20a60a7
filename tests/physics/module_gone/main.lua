-- Once the game has given the module proxy's reference back by hand, the instance is
-- gone: every function of the module refuses the call, while the objects made before
-- go on working.
require("vemo.physics")
local P = vemo.physics

function vemo.run()
	local w = P.newWorld(-1000, -1000, 1000, 1000, 0, 300)
	local ground = P.newBody(w, 0, 100)
	local floor = P.newRectangleShape(ground, 400, 20)
	local ball = P.newBody(w, 0, 0, 1, 1)
	local circle = P.newCircleShape(ball, 10)
	local wheel = P.newBody(w, 100, 0, 1, 1)
	local rack = P.newBody(w, 200, 0, 1, 1)
	local r = P.newRevoluteJoint(ground, wheel, 100, 0)
	local p = P.newPrismaticJoint(ground, rack, 200, 0, 0, 1)
	circle:setData("ball")
	floor:setData("floor")
	local adds = 0
	w:setCallbacks(function(a, b, c) adds = adds + 1 end)

	local proxy = vemo._modules.physics
	getmetatable(proxy).__gc(proxy)

	-- Arguments that would succeed with the module in place.
	local calls = {
		{"newWorld", 100, 100},
		{"newBody", w, 0, 0, 1, 1},
		{"newCircleShape", ball, 5},
		{"newRectangleShape", ball, 10, 10},
		{"newPolygonShape", ball, 0, 0, 10, 0, 10, 10},
		{"newDistanceJoint", ball, wheel, 0, 0, 100, 0},
		{"newMouseJoint", ball, 0, 0},
		{"newRevoluteJoint", ball, wheel, 0, 0},
		{"newPrismaticJoint", ball, rack, 0, 0, 1, 0},
		{"newPulleyJoint", ball, rack, 0, -100, 200, -100, 0, 0, 200, 0},
		{"newGearJoint", r, p},
		{"newWorld"},
	}
	for _, call in ipairs(calls) do
		print(call[1], pcall(P[call[1]], unpack(call, 2)))
	end
	print("bodies", w:getBodyCount(), "joints", w:getJointCount())

	-- What exists goes on: the ball falls onto the floor and the callback hears it.
	for i = 1, 60 do w:update(1 / 60) end
	print("ball", string.format("%.1f", ball:getY()), "adds", adds > 0, circle:getData(), circle:getRadius())
	print("joints", r:getType(), p:getType(), #{p:getLimits()})
	r:destroy()
	ball:destroy()
	circle:destroy()
	print("after destroy", pcall(ball.getX, ball))
	w:update(1 / 60)
	w, ground, floor, ball, circle, wheel, rack, r, p = nil
	collectgarbage()
	collectgarbage()
	print("done")
end
