require("vemo.physics")
local P = vemo.physics

-- fmt: numbers to three decimals; try: "ok" or the error message.
local fmt, try = dofile(arg[1] .. "/../report.lua")

function vemo.run()
	local w = P.newWorld(-10000, -10000, 10000, 10000, 0, 0)

	-- Positions in pixels, whatever the meter.
	local b = P.newBody(w, 100, 50)
	print("position", fmt(b:getPosition()), fmt(b:getX(), b:getY()))
	b:setAngle(1)
	b:setX(5)
	print("setX keeps y and angle", fmt(b:getPosition()), fmt(b:getAngle()))
	b:setY(7)
	print("setY", fmt(b:getPosition()), fmt(b:getAngle()))
	b:setAngle(2)
	print("setAngle keeps position", fmt(b:getPosition()), fmt(b:getAngle()))
	b:setPosition(-20, 40)
	print("setPosition keeps angle", fmt(b:getPosition()), fmt(b:getAngle()))

	-- Points and vectors.
	local t = P.newBody(w, 100, 100)
	t:setAngle(math.pi / 2)
	print("world vector", fmt(t:getWorldVector(1, 0)))
	print("world point", fmt(t:getWorldPoint(10, 0)))
	print("local point", fmt(t:getLocalPoint(100, 110)))
	print("local vector", fmt(t:getLocalVector(0, 1)))
	w:setMeter(10)
	print("world vector at meter 10", fmt(t:getWorldVector(1, 0)))
	w:setMeter(30)

	-- Velocities in pixels per second.
	local v = P.newBody(w, 0, 0, 1, 1)
	v:setLinearVelocity(30, 0)
	print("linear velocity", fmt(v:getLinearVelocity()))
	v:setAngularVelocity(2)
	print("angular velocity", fmt(v:getAngularVelocity()))
	print("velocity at local origin", fmt(v:getLinearVelocityFromLocalPoint(0, 0)))
	print("velocity at local (30, 0)", fmt(v:getLinearVelocityFromLocalPoint(30, 0)))
	print("velocity at world (0, 30)", fmt(v:getLinearVelocityFromWorldPoint(0, 30)))
	w:update(0.5)
	print("after half a second", fmt(v:getPosition()), fmt(v:getAngle()))

	-- Forces act over a step, impulses at once; points in pixels.
	local f = P.newBody(w, 0, 0, 2, 1)
	f:applyImpulse(4, 0)
	print("impulse 4 on 2 kg", fmt(f:getLinearVelocity()))
	f:applyImpulse(2, 0, 0, 30)
	print("off-centre impulse", fmt(f:getLinearVelocity()), fmt(f:getAngularVelocity()))
	local g = P.newBody(w, 0, 0, 2, 1)
	g:applyForce(120, 0)
	w:update(1 / 60)
	print("force 120 N on 2 kg for 1/60 s", fmt(g:getLinearVelocity()))
	g:applyTorque(60)
	w:update(1 / 60)
	print("torque 60 on inertia 1", fmt(g:getAngularVelocity()))
	print("three numbers", try(g.applyForce, g, 1, 2, 3))
	print("six numbers", try(g.applyImpulse, g, 1, 2, 3, 4, 5))
	print("no numbers", try(g.applyForce, g))
	print("nan", try(g.applyForce, g, 0 / 0, 1))

	-- Damping.
	g:setLinearDamping(0.5)
	g:setAngularDamping(0.25)
	print("damping", fmt(g:getLinearDamping(), g:getAngularDamping()))
	g:setLinearDamping(-3)
	g:setAngularDamping(-1)
	local vx0, vy0 = g:getLinearVelocity()
	w:update(1 / 60)
	local vx1, vy1 = g:getLinearVelocity()
	print("negative damping damps nothing", fmt(g:getLinearDamping(), g:getAngularDamping()), vx0 == vx1 and vy0 == vy1)

	-- Flags.
	g:setBullet(true)
	print("bullet", g:isBullet())
	g:setBullet()
	print("bullet without a flag", g:isBullet())
	print("sleeping", g:isSleeping())
	g:putToSleep()
	print("put to sleep", g:isSleeping())
	g:wakeUp()
	print("woken", g:isSleeping())
	g:putToSleep()
	g:setAllowSleeping(false)
	print("disallowing sleep wakes", g:isSleeping())
	print("static body sleeping", P.newBody(w):isSleeping())

	-- Free fall: 1 s of gravity 10 m/s^2 in 60 steps (semi-implicit Euler).
	local fw = P.newWorld(-10000, -10000, 10000, 10000, 0, 300)
	local fb = P.newBody(fw, 0, 0, 1, 1)
	for i = 1, 60 do fw:update(1 / 60) end
	local y, vy = 0, 0
	for i = 1, 60 do vy = vy + 10 / 60 y = y + vy / 60 end
	print("free fall", fmt(fb:getY(), y * 30), fmt(select(2, fb:getLinearVelocity()), vy * 30))
	print("alive")
end
