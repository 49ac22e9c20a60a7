-- Prismatic joints: the default limit in metres, translations in pixels along the axis
-- as given, limits and the motor.
require("vemo.physics")

local function r(x)
	local s = string.format("%.2f", x)
	return s == "-0.00" and "0.00" or s
end

local function err(f, ...)
	local ok, e = pcall(f, ...)
	return ok and "ok" or tostring(e)
end

local function rig(meter, ax, ay)
	local P = vemo.physics
	local w = P.newWorld(-10000, -10000, 10000, 10000, 0, 0, true, meter)
	local ground = P.newBody(w, 0, 0)
	local b = P.newBody(w, 30, 0, 1, 1)
	return w, b, P.newPrismaticJoint(ground, b, 30, 0, ax, ay)
end

function vemo.run()
	for _, meter in ipairs({30, 10}) do
		local w, b, j = rig(meter, 1, 0)
		local lo, hi = j:getLimits()
		print("new", meter, j:isLimitsEnabled(), r(lo), r(hi), j:isMotorEnabled(), r(j:getMotorSpeed()),
			r(j:getMaxMotorForce()), r(j:getMotorForce()), r(j:getJointTranslation()), r(j:getJointSpeed()))
		b:setX(45)
		print("moved 15", meter, r(j:getJointTranslation()))
	end

	-- Limits are pixels; the engine holds them in metres, so a new meter rescales them.
	local w, b, j = rig(30, 1, 0)
	j:setLimits(-30, 60)
	print("limits", r(j:getLowerLimit()), r(j:getUpperLimit()))
	w:setMeter(60)
	print("meter 60", j:getLimits())
	w:setMeter(30)
	print("lower 90", err(j.setLowerLimit, j, 90), j:getLimits())
	print("upper -60", err(j.setUpperLimit, j, -60), j:getLimits())
	print("60, -30", err(j.setLimits, j, 60, -30), j:getLimits())
	print("upper 90", err(j.setUpperLimit, j, 90), j:getLimits())

	-- The motor speed is in metres per second: 1 m/s slides 30 pixels a second.
	j:setLimitsEnabled(false)
	j:setMotorEnabled(true)
	j:setMotorSpeed(1)
	j:setMaxMotorForce(1000)
	for i = 1, 60 do w:update(1 / 60) end
	print("slid", r(j:getJointTranslation()), r(j:getJointSpeed()), r(b:getX()), r(b:getY()))

	-- A small force accelerates the body (mass 1) at that force.
	j:setMotorSpeed(-100)
	j:setMaxMotorForce(3)
	w:update(1 / 60)
	print("force", r(j:getMotorForce()), r(j:getMaxMotorForce()))

	-- With the limit on, the motor stops at the upper limit.
	j:setMotorSpeed(2)
	j:setMaxMotorForce(1000)
	j:setLimits(0, 45)
	j:setLimitsEnabled(true)
	for i = 1, 120 do w:update(1 / 60) end
	print("stopped", r(j:getJointTranslation()), r(j:getJointSpeed()), r(b:getX()))

	-- An axis of length 2 measures everything along it twice over: 15 pixels moved
	-- read as 30, the limits and speeds alike.
	w, b, j = rig(30, 0, 2)
	print("long axis", j:getLimits())
	b:setY(15)
	print("long axis", r(j:getJointTranslation()))
	b:setY(0)
	j:setLimitsEnabled(false)
	j:setMotorEnabled(true)
	j:setMotorSpeed(2)
	j:setMaxMotorForce(1000)
	for i = 1, 60 do w:update(1 / 60) end
	print("long axis", r(j:getJointTranslation()), r(j:getJointSpeed()), r(j:getMotorSpeed()), r(b:getY()), r(j:getMaxMotorForce()))
	j:setLimits(0, 60)
	j:setLimitsEnabled(true)
	for i = 1, 120 do w:update(1 / 60) end
	print("long axis", r(j:getJointTranslation()), r(b:getY()))
end
