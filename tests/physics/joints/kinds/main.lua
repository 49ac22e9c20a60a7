-- The six kinds: their names, type bits, collide-connected defaults and method lists.
require("vemo.physics")

function vemo.run()
	local P = vemo.physics
	local w = P.newWorld(-1000, -1000, 1000, 1000, 0, 0, true)
	local ground = P.newBody(w, 0, 0)
	local a = P.newBody(w, 0, 0, 1, 1)
	local b = P.newBody(w, 30, 0, 1, 1)

	local r = P.newRevoluteJoint(ground, a, 0, 0)
	local p = P.newPrismaticJoint(ground, b, 30, 0, 1, 0)
	local joints = {
		P.newDistanceJoint(a, b, 0, 0, 30, 0),
		P.newMouseJoint(a, 10, 10),
		r,
		p,
		P.newPulleyJoint(a, b, 0, -60, 30, -60, 0, 0, 30, 0),
		P.newGearJoint(r, p),
	}
	for _, j in ipairs(joints) do
		print(j:type(), tostring(j), j:getType(), j:typeOf("Joint"), j:typeOf("Object"),
			j:typeOf("Body"), j:typeOf("Nothing"), j:getCollideConnected())
	end
	print("joints", w:getJointCount())

	-- Only nil and false clear the flag.
	local j = joints[1]
	local flags = {{"none"}, {"nil", nil}, {"false", false}, {"0", 0}, {"empty", ""}, {"true", true}, {"table", {}}}
	for _, case in ipairs(flags) do
		j:setCollideConnected(true)
		if case[1] == "none" then j:setCollideConnected() else j:setCollideConnected(case[2]) end
		print(case[1], j:getCollideConnected())
	end
	joints[5]:setCollideConnected(false)
	print("pulley", joints[5]:getCollideConnected())

	-- Each type's methods: its own, then the seven every joint has.
	local skip = {__index = true, __gc = true, __tostring = true, type = true, typeOf = true}
	for _, name in ipairs({"Joint", "MouseJoint", "DistanceJoint", "GearJoint", "RevoluteJoint", "PrismaticJoint", "PulleyJoint"}) do
		local mt = debug.getregistry()[name]
		local names = {}
		for k in pairs(mt) do
			if not skip[k] then names[#names + 1] = k end
		end
		table.sort(names)
		print(name, #names, table.concat(names, " "))
	end
end
