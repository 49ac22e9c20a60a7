require("vemo.physics")
local P = vemo.physics

-- fmt: numbers to three decimals; try: "ok" or the error message.
local fmt, try = dofile(arg[1] .. "/../report.lua")

-- A shape lives as long as its proxy: every shape made only for its effect is kept.
local held = {}
local function keep(s)
	held[#held + 1] = s
	return s
end

function vemo.run()
	local w = P.newWorld(-1000, -1000, 1000, 1000, 0, 300)
	local b = P.newBody(w, 0, 0)
	local c = P.newCircleShape(b, 10)
	local neg = P.newBody(w, 0, 0)
	keep(P.newCircleShape(neg, 0, 0, 30)):setDensity(-0.5)
	keep(P.newCircleShape(neg, 300, 0, 30))

	-- Everything Box2D would stop the process for is refused first.
	local cases = {
		{"inverted box", P.newWorld, 10, 10, 0, 0, 0, 0},
		{"no inertia left", neg.setMassFromShapes, neg},
		{"mass too small", b.setMass, b, 0, 0, 1e-39, 0},
		{"centre too far", b.setMass, b, 1e8, 0, 1, 1},
		{"negative radius", P.newCircleShape, b, -5},
		{"circle too far", P.newCircleShape, b, 1e8, 0, 5},
		{"huge circle", P.newCircleShape, b, 1e8},
		{"zero-width rectangle", P.newRectangleShape, b, 0, 10},
		{"clockwise rectangle", P.newRectangleShape, b, 10, -10},
		{"clockwise triangle", P.newPolygonShape, b, 0, 0, 0, 10, 10, 0},
		{"collinear triangle", P.newPolygonShape, b, 0, 0, 1, 0, 2, 0},
		{"coincident corners", P.newPolygonShape, b, 0, 0, 0.01, 0, 0, 10},
		{"tiny triangle", P.newPolygonShape, b, 0, 0, 0.1, 0, 0, 0.1},
		{"thin triangle", P.newPolygonShape, b, 0, 0, 100, 0, 100, 0.2},
		{"rectangle too far", P.newRectangleShape, b, 1e8, 0, 10, 10},
		{"negative friction", c.setFriction, c, -0.5},
	}
	for _, case in ipairs(cases) do
		print(case[1], try(case[2], unpack(case, 3)))
	end

	-- Non-finite numbers never reach the engine.
	local nan, inf = 0 / 0, math.huge
	local nonfinite = {
		{"newWorld", P.newWorld, nan, 1},
		{"newBody", P.newBody, w, inf, 0},
		{"newBody mass", P.newBody, w, 0, 0, nan, 1},
		{"newCircleShape", P.newCircleShape, b, -inf},
		{"newRectangleShape", P.newRectangleShape, b, 0, 0, 10, 10, nan},
		{"newPolygonShape", P.newPolygonShape, b, 0, 0, 10, 0, inf, 10},
		{"update", w.update, w, inf},
		{"setGravity", w.setGravity, w, 0, nan},
		{"setMeter", w.setMeter, w, inf},
		{"setPosition", b.setPosition, b, nan, 0},
		{"setAngle", b.setAngle, b, inf},
		{"setLinearVelocity", b.setLinearVelocity, b, 0, -inf},
		{"setAngularVelocity", b.setAngularVelocity, b, nan},
		{"setMass", b.setMass, b, 0, 0, 1, nan},
		{"setInertia", b.setInertia, b, inf},
		{"applyForce", b.applyForce, b, 1, 1, nan, 0},
		{"applyImpulse", b.applyImpulse, b, inf, 0},
		{"applyTorque", b.applyTorque, b, nan},
		{"setLinearDamping", b.setLinearDamping, b, nan},
		{"getWorldPoint", b.getWorldPoint, b, nan, 0},
		{"setDensity", c.setDensity, c, inf},
		{"setRestitution", c.setRestitution, c, nan},
		{"testPoint", c.testPoint, c, 0, inf},
		{"testSegment", c.testSegment, c, 0, 0, nan, 0},
		{"setGroupIndex", c.setGroupIndex, c, nan},
		{"beyond a float", b.setX, b, 1e300},
	}
	for _, case in ipairs(nonfinite) do
		print(case[1], try(case[2], unpack(case, 3)))
	end

	-- What was refused changed nothing: the world still steps.
	local d = P.newBody(w, 0, -100, 1, 1)
	keep(P.newCircleShape(d, 5))
	for i = 1, 30 do w:update(1 / 60) end
	print("bodies", w:getBodyCount(), "falling", d:getY() > -100)

	-- Large but finite values are harmless.
	local big = P.newWorld(-1e30, -1e30, 1e30, 1e30, 0, 1e30)
	local f = P.newBody(big, 1e30, -1e30, 1e30, 1e30)
	keep(P.newCircleShape(f, 1e6))
	P.newBody(big, 0, 0, 1, 1):setLinearVelocity(1e30, 1e30)
	f:applyForce(3e38, 3e38)
	for _, dt in ipairs({1e30, -1, 0, 1 / 60}) do big:update(dt) end
	print("alive")
end
