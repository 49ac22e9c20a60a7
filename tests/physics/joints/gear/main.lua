-- Gear joints: the ratio, the coupled motion, and the checks on the joints they couple.
require("vemo.physics")

local function r(x)
	local s = string.format("%.2f", x)
	return s == "-0.00" and "0.00" or s
end

local function err(f, ...)
	local ok, e = pcall(f, ...)
	return ok and "ok" or tostring(e)
end

function vemo.run()
	local P = vemo.physics
	local w = P.newWorld(-1000, -1000, 1000, 1000, 0, 0, true)
	local ground = P.newBody(w, 0, 0)
	local a = P.newBody(w, 0, 0, 1, 1)
	local b = P.newBody(w, 100, 0, 1, 1)
	local c = P.newBody(w, 200, 0, 1, 1)
	local r1 = P.newRevoluteJoint(ground, a, 0, 0)
	local r2 = P.newRevoluteJoint(ground, b, 100, 0)
	local p3 = P.newPrismaticJoint(ground, c, 200, 0, 1, 0)

	print("ratio", P.newGearJoint(r1, r2):getRatio(), P.newGearJoint(r1, p3, 2):getRatio(), P.newGearJoint(p3, r2, nil):getRatio())
	collectgarbage()
	print("joints", w:getJointCount())

	-- Turning a at 1 rad/s turns b at -1/ratio rad/s.
	local g = P.newGearJoint(r1, r2, 2)
	g:setRatio(4)
	print("set", g:getRatio())
	g:setRatio(2)
	r1:setMotorSpeed(1)
	r1:setMaxMotorTorque(1000)
	r1:setMotorEnabled(true)
	for i = 1, 60 do w:update(1 / 60) end
	print("turned", r(a:getAngle()), r(b:getAngle()), r(r1:getJointSpeed()), r(r2:getJointSpeed()))
	g:destroy()
	r1:setMotorEnabled(false)

	-- A rack measures its travel along its axis as given: with an axis of length 2,
	-- one radian of the wheel moves the rack half as far as with a unit axis.
	for _, axis in ipairs({1, 2}) do
		local wheel = P.newBody(w, 0, 300, 1, 1)
		local rack = P.newBody(w, 60, 300, 1, 1)
		local rw = P.newRevoluteJoint(ground, wheel, 0, 300)
		local pr = P.newPrismaticJoint(ground, rack, 60, 300, 0, axis)
		pr:setLimitsEnabled(false)
		local gr = P.newGearJoint(rw, pr)
		rw:setMotorSpeed(1)
		rw:setMaxMotorTorque(1000)
		rw:setMotorEnabled(true)
		for i = 1, 60 do w:update(1 / 60) end
		print("rack", axis, r(wheel:getAngle()), r(rack:getY() - 300), r(pr:getJointTranslation()), gr:getRatio())
		gr:destroy()
		rw:destroy()
		pr:destroy()
	end

	-- The joints must be revolute or prismatic and hang from a static first body; the
	-- first failing check names the error.
	local d = P.newDistanceJoint(a, b, 0, 0, 100, 0)
	local m = P.newMouseJoint(c, 200, 0)
	local loose = P.newRevoluteJoint(a, b, 50, 0)
	local loose2 = P.newPrismaticJoint(b, c, 150, 0, 0, 1)
	local cases = {
		{"distance first", d, r2},
		{"distance second", r1, d},
		{"mouse first", m, r2},
		{"mouse second", r1, m},
		{"both wrong", d, m},
		{"dynamic first", loose, r2},
		{"dynamic second", r1, loose2},
		{"both dynamic", loose, loose2},
		{"same joint", r1, r1},
		{"pulley", P.newPulleyJoint(a, b, 0, -60, 100, -60, 0, 0, 100, 0), r2},
	}
	local before = w:getJointCount()
	for _, case in ipairs(cases) do
		print(case[1], err(P.newGearJoint, case[2], case[3]))
	end
	print("joints", w:getJointCount() - before)

	-- Failed gears keep nothing: once the game lets go, every body goes.
	cases, d, m, loose, loose2 = nil
	a, b, c, r1, r2, p3, g = nil
	collectgarbage()
	collectgarbage()
	print("bodies", w:getBodyCount(), "joints", w:getJointCount())

	-- A ground that left the world box is frozen: the engine would couple through it
	-- without ever simulating it.
	local far = P.newBody(w, 0, 0)
	P.newCircleShape(far, 5)
	far:setPosition(5000, 0)
	local s1 = P.newBody(w, 0, 0, 1, 1)
	local s2 = P.newBody(w, 50, 0, 1, 1)
	local f1 = P.newRevoluteJoint(far, s1, 0, 0)
	local f2 = P.newRevoluteJoint(ground, s2, 50, 0)
	print("frozen", far:isFrozen(), err(P.newGearJoint, f1, f2), err(P.newGearJoint, f2, f1))
end

-- A ground that leaves the world box after the gear was made, moved there by the game or
-- falling there once it was given a mass: the gear lets go of the engine, and the scene
-- steps as it does when the gear is destroyed at that moment.
local function frozenGround(how, drop)
	local P = vemo.physics
	local w = P.newWorld(-1000, -1000, 1000, 1000, 0, 300, true)
	local g1 = P.newBody(w, 0, 0)
	local g2 = P.newBody(w, 300, 0)
	local a = P.newBody(w, 0, 50, 1, 1)
	local b = P.newBody(w, 350, 0, 1, 1)
	local keep = {P.newCircleShape(g1, 5), P.newCircleShape(g2, 5), P.newCircleShape(a, 5), P.newCircleShape(b, 5)}
	local j1 = P.newRevoluteJoint(g1, a, 0, 0)
	local j2 = P.newRevoluteJoint(g2, b, 300, 0)
	local g = P.newGearJoint(j1, j2, 2)
	for i = 1, 10 do w:update(1 / 60) end
	if how == "moved" then
		g1:setPosition(5000, 0)
	else
		g2:setMass(0, 0, 1, 1)
		g2:setLinearVelocity(0, 100000)
	end
	for i = 1, 60 do
		if drop and g and (g1:isFrozen() or g2:isFrozen()) then
			g:destroy()
			g = nil
		end
		w:update(1 / 60)
	end
	local t = {how, tostring(g1:isFrozen() or g2:isFrozen())}
	for _, v in ipairs({a:getX(), a:getY(), a:getAngle(), b:getX(), b:getY(), b:getAngle()}) do
		t[#t + 1] = string.format("%.3f", v)
	end
	if not drop then
		local x1, y1, x2, y2 = g:getAnchors()
		local ax, ay = j1:getAnchors()
		local fx, fy = g:getReactionForce()
		g:setRatio(3)
		g:setCollideConnected(true)
		t[#t + 1] = table.concat({"|", g:getType(), g:getRatio(), tostring(g:getCollideConnected()),
			fx, fy, g:getReactionTorque(), w:getJointCount(), string.format("%.3f %.3f", x1 - a:getX(), y1 - a:getY()),
			string.format("%.3f %.3f", x2 - b:getX(), y2 - b:getY())}, " ")
		g:destroy()
		j1:destroy()
		j2:destroy()
		for i = 1, 5 do w:update(1 / 60) end
	end
	return table.concat(t, " ")
end

local run = vemo.run
function vemo.run()
	run()
	for _, how in ipairs({"moved", "fell"}) do
		local kept, dropped = frozenGround(how, false), frozenGround(how, true)
		print(kept)
		print("same as dropped", kept:sub(1, #dropped) == dropped)
	end
end
