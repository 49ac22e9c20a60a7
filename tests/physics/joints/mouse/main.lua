-- Mouse joints: the target and force they start with, and the pull towards the target.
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
	local b = P.newBody(w, 100, 200, 2, 1)
	local j = P.newMouseJoint(b, 100, 200)
	local x1, y1, x2, y2 = j:getAnchors()
	local tx, ty = j:getTarget()
	print("new", r(j:getMaxForce()), r(tx), r(ty), r(x1), r(y1), r(x2), r(y2))
	print("joints", w:getJointCount(), "bodies", w:getBodyCount())

	-- The target is in pixels at every meter; the body follows it.
	j:setTarget(160, 170)
	tx, ty = j:getTarget()
	for i = 1, 120 do w:update(1 / 60) end
	local x, y = b:getPosition()
	print("pulled", r(tx), r(ty), math.abs(x - 160) < 1, math.abs(y - 170) < 1)
	x1, y1, x2, y2 = j:getAnchors()
	print("anchors", r(x1), r(y1), math.abs(x2 - 160) < 1, math.abs(y2 - 170) < 1)

	w:setMeter(60)
	tx, ty = j:getTarget()
	print("meter 60", r(tx), r(ty))
	j:setTarget(160, 170)
	tx, ty = j:getTarget()
	print("meter 60", r(tx), r(ty))
	w:setMeter(30)

	-- A weak joint cannot hold a heavy pull: the force is capped.
	j:setMaxForce(5)
	print("max force", r(j:getMaxForce()))
	j:setTarget(460, 170)
	w:update(1 / 60)
	local fx, fy = j:getReactionForce()
	print("capped", math.sqrt(fx * fx + fy * fy) <= 5.001, fx > 4.9)

	-- Setting the target wakes the body, even when the target stays where it was.
	b:putToSleep()
	j:setTarget(460, 170)
	print("woken by the same target", b:isSleeping())

	-- A body without mass cannot be pulled.
	local static = P.newBody(w, 0, 0)
	print(err(P.newMouseJoint, static, 0, 0))
	local massless = P.newBody(w, 0, 0, 0, 1)
	print(err(P.newMouseJoint, massless, 0, 0))
	print("joints", w:getJointCount())
end
