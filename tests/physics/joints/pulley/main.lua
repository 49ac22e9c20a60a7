-- Pulley joints: lengths, constant and maximum lengths as computed from the ratio,
-- their setters, and the rope holding its total length.
require("vemo.physics")

local function r(x)
	if x ~= x then return "nan" end
	local s = string.format("%.2f", x)
	return s == "-0.00" and "0.00" or s
end

local function err(f, ...)
	local ok, e = pcall(f, ...)
	return ok and "ok" or tostring(e)
end

local function show(label, j)
	local m1, m2 = j:getMaxLengths()
	print(label, r(j:getLength1()), r(j:getLength2()), r(j:getConstant()), r(m1), r(m2), r(j:getRatio()))
end

function vemo.run()
	local P = vemo.physics
	local w = P.newWorld(-1000, -1000, 1000, 1000, 0, 0, true)
	local a = P.newBody(w, 0, 90, 1, 1)
	local b = P.newBody(w, 100, 90, 1, 1)

	-- Each body hangs 90 pixels (3 m) below its ground anchor.
	local j = P.newPulleyJoint(a, b, 0, 0, 100, 0, 0, 90, 100, 90)
	show("ratio 1", j)
	local g1, g2, g3, g4 = j:getGroundAnchors()
	local x1, y1, x2, y2 = j:getAnchors()
	print("anchors", r(g1), r(g2), r(g3), r(g4), r(x1), r(y1), r(x2), r(y2), j:getCollideConnected())
	show("ratio 2", P.newPulleyJoint(a, b, 0, 0, 100, 0, 0, 90, 100, 90, 2))
	show("ratio nil", P.newPulleyJoint(a, b, 0, 0, 100, 0, 0, 90, 100, 90, nil))

	-- Maximum lengths: 0 or less keeps a side, more than the bound gives the bound.
	j:setMaxLengths()
	show("none", j)
	j:setMaxLengths(60)
	show("60", j)
	j:setMaxLengths(nil, 1000)
	show("nil, 1000", j)
	j:setMaxLengths(0, 30)
	show("0, 30", j)
	j:setMaxLengths(-5, -5)
	show("-5, -5", j)
	j:setMaxLengths(500, 500)
	show("500, 500", j)

	-- The constant replaces both maximum lengths; the ratio alone changes nothing else.
	j:setConstant(240)
	show("constant 240", j)
	j:setRatio(3)
	show("ratio 3", j)
	j:setConstant(240)
	show("constant 240", j)
	j:setRatio(0)
	j:setConstant(300)
	show("ratio 0", j)
	j:setConstant(60)
	show("ratio 0", j)
	j:setRatio(-1)
	show("ratio -1", j)

	-- The engine refuses such ratios when it makes the joint.
	for _, ratio in ipairs({0, -1, 1e-8}) do
		print(ratio, err(P.newPulleyJoint, a, b, 0, 0, 100, 0, 0, 90, 100, 90, ratio))
	end
	collectgarbage()
	print("joints", w:getJointCount())

	-- Under gravity the heavier side sinks, the lighter one rises, and the ropes keep
	-- their total length (ratio 2: length 1 + 2 x length 2).
	w = P.newWorld(-1000, -1000, 1000, 1000, 0, 300, true)
	a = P.newBody(w, 0, 90, 3, 1)
	b = P.newBody(w, 100, 90, 1, 1)
	j = P.newPulleyJoint(a, b, 0, 0, 100, 0, 0, 90, 100, 90, 2)
	for i = 1, 30 do w:update(1 / 60) end
	print("hung", a:getY() > 95, b:getY() < 87, r(j:getLength1() + 2 * j:getLength2()), r(j:getConstant()))
end
