-- Wrong arguments to joint constructors and methods: Lua errors, never a crash, and
-- nothing left behind.
require("vemo.physics")

local function err(f, ...)
	local ok, e = pcall(f, ...)
	return ok and "ok" or tostring(e)
end

function vemo.run()
	local P = vemo.physics
	local w = P.newWorld(-1000, -1000, 1000, 1000, 0, 0, true)
	local other = P.newWorld(-1000, -1000, 1000, 1000, 0, 0, true)
	local ground = P.newBody(w, 0, 0)
	local a = P.newBody(w, 0, 0, 1, 1)
	local b = P.newBody(w, 30, 0, 1, 1)
	local x = P.newBody(other, 30, 0, 1, 1)
	local xground = P.newBody(other, 0, 0)
	local d = P.newDistanceJoint(a, b, 0, 0, 30, 0)
	local rj = P.newRevoluteJoint(ground, a, 0, 0)
	local xr = P.newRevoluteJoint(xground, x, 30, 0)

	local nan, inf = 0 / 0, math.huge
	local cases = {
		-- bodies of two worlds, the same body twice
		{"worlds distance", P.newDistanceJoint, a, x, 0, 0, 30, 0},
		{"worlds revolute", P.newRevoluteJoint, x, a, 0, 0},
		{"worlds prismatic", P.newPrismaticJoint, a, x, 0, 0, 1, 0},
		{"worlds pulley", P.newPulleyJoint, a, x, 0, -60, 30, -60, 0, 0, 30, 0},
		{"worlds gear", P.newGearJoint, rj, xr},
		{"same distance", P.newDistanceJoint, a, a, 0, 0, 30, 0},
		{"same revolute", P.newRevoluteJoint, a, a, 0, 0},
		{"same prismatic", P.newPrismaticJoint, b, b, 0, 0, 1, 0},
		{"same pulley", P.newPulleyJoint, a, a, 0, -60, 30, -60, 0, 0, 30, 0},
		-- wrong types
		{"number body", P.newDistanceJoint, 1, b, 0, 0, 30, 0},
		{"nil body", P.newMouseJoint, nil, 0, 0},
		{"joint body", P.newRevoluteJoint, a, d, 0, 0},
		{"world body", P.newPrismaticJoint, w, b, 0, 0, 1, 0},
		{"body joint", P.newGearJoint, a, rj},
		{"string joint", P.newGearJoint, rj, "rj"},
		{"file handle", P.newGearJoint, rj, io.stdout},
		{"method on body", d.getType, a},
		{"method on other kind", d.getLength, rj},
		{"revolute on distance", rj.getJointAngle, d},
		-- numbers
		{"string number", P.newRevoluteJoint, ground, a, "x", 0},
		{"missing number", P.newPrismaticJoint, ground, b, 0, 0, 1},
		{"nan anchor", P.newDistanceJoint, a, b, nan, 0, 30, 0},
		{"inf anchor", P.newMouseJoint, a, 0, inf},
		{"huge anchor", P.newRevoluteJoint, ground, b, 1e300, 0},
		{"nan axis", P.newPrismaticJoint, ground, b, 0, 0, nan, 0},
		{"nan ratio", P.newPulleyJoint, a, b, 0, -60, 30, -60, 0, 0, 30, 0, nan},
		{"inf ratio", P.newGearJoint, rj, rj, inf},
		{"nan length", d.setLength, d, nan},
		{"inf frequency", d.setFrequency, d, -inf},
		{"nan limit", rj.setLowerLimit, rj, nan},
		{"nan limits", rj.setLimits, rj, 0, nan},
		{"nan speed", rj.setMotorSpeed, rj, nan},
		{"inf torque", rj.setMaxMotorTorque, rj, inf},
	}
	for _, case in ipairs(cases) do
		print(case[1], err(case[2], unpack(case, 3, table.maxn(case))))
	end

	-- None of it made a joint or kept a body.
	print("joints", w:getJointCount(), other:getJointCount())
	print("limits", rj:getLimits())
	cases, d, rj, xr = nil
	a, b, x = nil
	collectgarbage()
	collectgarbage()
	print("bodies", w:getBodyCount(), other:getBodyCount(), "joints", w:getJointCount(), other:getJointCount())
end
