-- Joints, their bodies and their world destroyed or collected in every order: no use
-- of a destroyed joint reaches freed memory, and a joint keeps what it needs.
require("vemo.physics")

local function err(f, ...)
	local ok, e = pcall(f, ...)
	return ok and "ok" or tostring(e)
end

local function step(w, n)
	for i = 1, n or 10 do w:update(1 / 60) end
end

function vemo.run()
	local P = vemo.physics

	-- destroy, twice, and every later use refused
	local w = P.newWorld(-1000, -1000, 1000, 1000, 0, 100, true)
	local ground = P.newBody(w, 0, 0)
	local a = P.newBody(w, 0, 30, 1, 1)
	local j = P.newRevoluteJoint(ground, a, 0, 0)
	j:destroy()
	print("destroyed", w:getJointCount(), err(j.destroy, j), tostring(j), j:type(), j:typeOf("Joint"))
	print(err(j.getType, j))
	print(err(j.getJointAngle, j))
	print(err(P.newGearJoint, j, j))
	step(w)

	-- A body whose proxy is destroyed stays while a joint holds it; the joint works on.
	local b = P.newBody(w, 30, 30, 1, 1)
	j = P.newDistanceJoint(a, b, 0, 30, 30, 30)
	a:destroy()
	b:destroy()
	collectgarbage()
	print("bodies", w:getBodyCount(), err(a.getX, a))
	step(w)
	print("length", j:getLength(), j:getType(), select("#", j:getAnchors()))
	j:destroy()
	collectgarbage()
	print("bodies", w:getBodyCount(), "joints", w:getJointCount())

	-- The world's proxy goes first: its bodies and joints keep it.
	local c = P.newBody(w, 0, 60, 1, 1)
	j = P.newRevoluteJoint(ground, c, 0, 0)
	w = nil
	collectgarbage()
	j:setLimits(-1, 1)
	print("no world proxy", j:getLimits())
	j = nil
	c = nil
	ground = nil
	collectgarbage()

	-- A gear keeps the joints it couples: destroying or dropping them first is safe,
	-- and they leave the world with the gear.
	w = P.newWorld(-1000, -1000, 1000, 1000, 0, 100, true)
	ground = P.newBody(w, 0, 0)
	local g
	do
		local a = P.newBody(w, 0, 0, 1, 1)
		local b = P.newBody(w, 100, 0, 1, 1)
		local r1 = P.newRevoluteJoint(ground, a, 0, 0)
		local p2 = P.newPrismaticJoint(ground, b, 100, 0, 0, 1)
		g = P.newGearJoint(r1, p2, 2)
		r1:destroy()
		print("gear", w:getJointCount(), err(r1.getJointAngle, r1))
	end
	collectgarbage()
	step(w)
	print("gear", w:getJointCount(), w:getBodyCount(), g:getRatio(), g:getType())
	g:destroy()
	collectgarbage()
	print("gear gone", w:getJointCount(), w:getBodyCount())

	-- Everything dropped at once, collected in whatever order the collector picks.
	for round = 1, 3 do
		local bodies, joints = {}, {}
		for i = 1, 6 do bodies[i] = P.newBody(w, i * 10, 0, 1, 1) end
		joints[#joints + 1] = P.newDistanceJoint(bodies[1], bodies[2], 10, 0, 20, 0)
		joints[#joints + 1] = P.newMouseJoint(bodies[3], 0, 0)
		local r = P.newRevoluteJoint(ground, bodies[4], 40, 0)
		local p = P.newPrismaticJoint(ground, bodies[5], 50, 0, 1, 0)
		joints[#joints + 1] = P.newGearJoint(r, p)
		joints[#joints + 1] = r
		joints[#joints + 1] = p
		joints[#joints + 1] = P.newPulleyJoint(bodies[5], bodies[6], 50, -50, 60, -50, 50, 0, 60, 0)
		step(w, 2)
		if round == 2 then
			for i = 1, #bodies do bodies[i]:destroy() end
		elseif round == 3 then
			for i = #joints, 1, -1 do joints[i]:destroy() end
		end
		bodies, joints, r, p = nil
		collectgarbage()
		collectgarbage()
		print("round", round, w:getJointCount(), w:getBodyCount())
	end

	-- And left alive at the end: closing the state collects them in any order.
	local keep = {}
	keep.a = P.newBody(w, 0, 0, 1, 1)
	keep.b = P.newBody(w, 10, 0, 1, 1)
	keep.r = P.newRevoluteJoint(ground, keep.a, 0, 0)
	keep.p = P.newPrismaticJoint(ground, keep.b, 10, 0, 1, 0)
	keep.g = P.newGearJoint(keep.r, keep.p)
	keep.d = P.newDistanceJoint(keep.a, keep.b, 0, 0, 10, 0)
	_G.keep = keep
	print("end")
end
