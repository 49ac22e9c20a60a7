-- Works on the objects of the main state's world while that state steps it.
require("vemo.physics")
local P = vemo.physics
local me = vemo._curthread
local w, body, shape, hinge, ground =
	me:demand("world"), me:demand("body"), me:demand("shape"), me:demand("joint"), me:demand("ground")

-- Asked from a contact callback, which waits for the answer.
local x = me:demand("ask")
body:setPosition(x, 100)
me:send("answer", body:getX())

-- Calls that neither make nor destroy, each many times in a row, so that a step of the
-- main state falls right among them.
local quiet = {
	function() body:getPosition() end,
	function() body:getLinearVelocity() end,
	function() body:getAngularVelocity() end,
	function() body:applyForce(1, -1) end,
	function() body:applyImpulse(0.1, 0) end,
	function() body:applyTorque(0.1) end,
	function() body:setLinearVelocity(5, 0) end,
	function() body:setAngularVelocity(0.5) end,
	function() body:wakeUp() end,
	function() shape:testPoint(0, 100) end,
	function() shape:getBoundingBox() end,
	function() hinge:getReactionForce() end,
	function() hinge:getJointAngle() end,
	function() w:getBodyCount() end,
}
for round = 1, 20 do
	for _, f in ipairs(quiet) do
		for k = 1, 200 do f() end
	end
	me:demand("tick")
end

local sum = 0
for i = 1, 1500 do
	local x = -100 + (i * 7) % 200
	body:setPosition(x, 100)
	body:setAngle(i / 100)
	body:setMass(0, 0, 1 + i % 3, 10)
	body:setLinearVelocity(0, 20)
	body:setAngularVelocity(1)
	body:applyForce(10, -10)
	body:applyImpulse(1, 0, x, 100)
	body:applyTorque(2)
	local bx, by = body:getPosition()
	local vx, vy = body:getLinearVelocity()
	local px, py = body:getWorldPoint(1, 1)
	sum = sum + bx + vx + px + body:getMass() + body:getAngle()
	shape:testPoint(x, 100)
	shape:getBoundingBox()
	shape:testSegment(-200, 0, 200, 200)
	shape:setFriction(0.3)
	shape:getCategory()
	shape:setMask(2)
	shape:getData()
	hinge:getAnchors()
	hinge:getReactionForce()
	hinge:getJointAngle()
	hinge:setMotorSpeed(i % 5)
	w:getBodyCount()
	w:getJointCount()
	w:getGravity()
	w:setGravity(0, 300)

	-- Shapes, bodies and joints of its own, some destroyed, some left to the collector.
	local extra = P.newRectangleShape(body, 0, 10, 6, 6)
	extra:setData("extra")
	local other = P.newBody(w, x, 120, 1, 1)
	local ring = P.newCircleShape(other, 5)
	other:setMassFromShapes()
	local rope = P.newDistanceJoint(body, other, x, 100, x, 120)
	rope:setLength(25)
	local pin = P.newRevoluteJoint(ground, other, x, 120)
	if i % 2 == 0 then
		rope:destroy()
		pin:destroy()
		ring:destroy()
		other:destroy()
		extra:destroy()
	end
	if i % 10 == 0 then
		body:setMassFromShapes()
		collectgarbage()
	end
	if i % 100 == 0 then
		me:demand("tick")
	end
end
body:setMass(0, 0, 1, 10)
me:send("done", "done")

me:demand("alone")
-- The world lives on in what this state holds.
for i = 1, 200 do
	body:setPosition(i, 0)
	local s = P.newCircleShape(body, 3)
	body:getPosition()
	shape:getBoundingBox()
	hinge:getAnchors()
	s:destroy()
end
local update = pcall(w.update, w, 1 / 60)
me:send("left", "update " .. tostring(update) .. ", bodies " .. tostring(w:getBodyCount() >= 3))
