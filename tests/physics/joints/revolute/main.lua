-- Revolute joints: defaults, limits with their order check, and the motor.
require("vemo.physics")

local function r(x)
	local s = string.format("%.2f", x)
	return s == "-0.00" and "0.00" or s
end

local function err(f, ...)
	local ok, e = pcall(f, ...)
	return ok and "ok" or tostring(e)
end

local function state(j)
	local lo, hi = j:getLimits()
	return table.concat({tostring(j:isLimitsEnabled()), r(lo), r(hi), r(j:getLowerLimit()), r(j:getUpperLimit()),
		tostring(j:isMotorEnabled()), r(j:getMotorSpeed()), r(j:getMaxMotorTorque()), r(j:getMotorTorque()),
		r(j:getJointAngle()), r(j:getJointSpeed())}, " ")
end

function vemo.run()
	local P = vemo.physics
	local w = P.newWorld(-1000, -1000, 1000, 1000, 0, 0, true)
	local ground = P.newBody(w, 0, 0)
	local wheel = P.newBody(w, 60, 30, 1, 1)
	local j = P.newRevoluteJoint(ground, wheel, 60, 30)
	print("new", state(j))
	local x1, y1, x2, y2 = j:getAnchors()
	print("anchors", r(x1), r(y1), r(x2), r(y2))

	-- The range must stay ordered; a refused change keeps the old one.
	print("lower 0.5", err(j.setLowerLimit, j, 0.5), r(j:getLowerLimit()), r(j:getUpperLimit()))
	print("upper 1", err(j.setUpperLimit, j, 1))
	print("lower 0.5", err(j.setLowerLimit, j, 0.5))
	print("limits", j:getLimits())
	print("2, 1", err(j.setLimits, j, 2, 1), j:getLimits())
	print("upper 0.25", err(j.setUpperLimit, j, 0.25), j:getLimits())
	print("-1, 1", err(j.setLimits, j, -1, 1), j:getLimits())
	print("equal", err(j.setLimits, j, 0.5, 0.5), j:getLimits())
	j:setLimits(0, 0)

	-- A motor with a small torque speeds the wheel (inertia 1) up at that torque.
	j:setMotorEnabled(true)
	j:setMotorSpeed(100)
	j:setMaxMotorTorque(2)
	for i = 1, 60 do w:update(1 / 60) end
	print("spin-up", state(j))

	-- A strong one holds its speed; the limit stops it at the upper angle.
	j:setMaxMotorTorque(1000)
	j:setMotorSpeed(-3)
	for i = 1, 30 do w:update(1 / 60) end
	print("held", r(j:getJointSpeed()), r(wheel:getAngularVelocity()))
	local a = j:getJointAngle()
	j:setLimits(a - 1, a + 0.5)
	j:setLimitsEnabled(true)
	j:setMotorSpeed(2)
	for i = 1, 60 do w:update(1 / 60) end
	print("stopped", r(j:getJointAngle() - a), r(j:getJointSpeed()))
	j:setMotorEnabled(false)
	print("off", j:isMotorEnabled(), j:isLimitsEnabled())

	-- The anchor stays pinned on both bodies.
	x1, y1, x2, y2 = j:getAnchors()
	print("anchors", r(x1), r(y1), r(x2), r(y2), r(wheel:getX()), r(wheel:getY()))
end
