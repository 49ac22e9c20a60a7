-- A pulley's maximum lengths bound its ropes: the heavier side sinks only until its
-- rope is that long, and the other rope never gets shorter than what the constant
-- leaves. The ropes are the pulley's own: never counted as joints, never in a contact,
-- and gone with the pulley whatever goes first.
require("vemo.physics")

local fmt, try = dofile(arg[1] .. "/../../report.lua")

local P = vemo.physics
-- Half a pixel: the engine lets a taut rope stretch by its slop (0.15 px at meter 30).
local TOLERANCE = 0.5

local function box(w, x, y, mass)
	local b = P.newBody(w, x, y, mass, mass / 6)
	local s = P.newRectangleShape(b, 20, 20)
	return b, s
end

-- Two boxes, each hanging from its ground anchor; the first rope 150 pixels long.
local function scene(mass1, mass2, length2, ratio)
	local w = P.newWorld(-2000, -2000, 2000, 2000, 0, 300, false)
	local events = 0
	local function count() events = events + 1 end
	w:setCallbacks(count, count, count)
	local a, sa = box(w, 0, 150, mass1)
	local b, sb = box(w, 100, length2, mass2)
	local j = P.newPulleyJoint(a, b, 0, 0, 100, 0, 0, 150, 100, length2, ratio)
	return {w = w, a = a, b = b, j = j, shapes = {sa, sb}, events = function() return events end}
end

-- Steps s for the given seconds; the longest rope 1 and the shortest rope 2 seen.
local function run(s, seconds, onStep)
	local long1, short2 = -math.huge, math.huge
	for i = 1, seconds * 60 do
		s.w:update(1 / 60)
		if onStep then onStep(i) end
		long1 = math.max(long1, s.j:getLength1())
		short2 = math.min(short2, s.j:getLength2())
	end
	return long1, short2
end

local function step(w, seconds)
	for i = 1, seconds * 60 do w:update(1 / 60) end
end

local function report(label, s, long1, short2, max1)
	local c, ratio = s.j:getConstant(), s.j:getRatio()
	local floor2 = (c - max1) / ratio
	local vx, vy = s.a:getLinearVelocity()
	print(label, fmt(c, max1, floor2), "rope 1 at most", fmt(long1), long1 <= max1 + TOLERANCE,
		"rope 2 at least", fmt(short2), short2 >= floor2 - TOLERANCE * ratio,
		"at rest", math.abs(vy) < 1, "joints", s.w:getJointCount(), "events", s.events())
end

function vemo.run()
	-- 2 kg against 1 kg, ratio 1, constant 300: the heavy box sinks until its rope is
	-- 240 pixels (10 m - 2 m at meter 30) and the light one hangs 60 pixels down.
	local s = scene(2, 1, 150, 1)
	local m1, m2 = s.j:getMaxLengths()
	print("maximum lengths", fmt(m1, m2))
	local long1, short2 = run(s, 4)
	report("defaults", s, long1, short2, m1)
	print("lengths", fmt(s.j:getLength1(), s.j:getLength2()), "heavy at", fmt(s.a:getY()), "light at", fmt(s.b:getY()))

	-- A shorter maximum, set before the drop.
	s = scene(2, 1, 150, 1)
	s.j:setMaxLengths(200)
	long1, short2 = run(s, 4)
	report("max 200", s, long1, short2, 200)

	-- Set while falling, then given back by setConstant: the heavy box stops at 180,
	-- and once the constant resets both maxima it sinks on to 240.
	s = scene(2, 1, 150, 1)
	local first1
	long1, short2 = run(s, 4, function(i)
		if i == 10 then s.j:setMaxLengths(180) end
		if i == 120 then first1 = s.j:getLength1() s.j:setConstant(300) end
	end)
	print("held at 180", fmt(first1), math.abs(first1 - 180) < TOLERANCE)
	report("constant 300", s, long1, short2, (s.j:getMaxLengths()))

	-- The heavy box on the second rope: that rope stops at its maximum instead.
	s = scene(1, 2, 150, 1)
	long1, short2 = run(s, 4)
	local _, max2 = s.j:getMaxLengths()
	print("heavy second", fmt(s.j:getLength2()), s.j:getLength2() <= max2 + TOLERANCE, "rope 1", fmt(s.j:getLength1()))

	-- Ratio 2: constant 150 + 2 x 150 = 450, maximum 1 = 450 - 2 x 60 = 330.
	s = scene(2, 1, 150, 2)
	m1, m2 = s.j:getMaxLengths()
	print("ratio 2 maxima", fmt(m1, m2))
	long1, short2 = run(s, 4)
	report("ratio 2", s, long1, short2, m1)

	-- No maximum at all (a ratio of 0 set later leaves the second one infinite): the
	-- rope then holds nothing and the world still steps.
	s = scene(1, 2, 150, 1)
	s.j:setRatio(0)
	s.j:setConstant(300)
	print("ratio 0", fmt(s.j:getMaxLengths()))
	run(s, 1)
	print("ratio 0 stepped", s.a:getY() == s.a:getY(), s.b:getY() == s.b:getY())

	-- Lifetimes: the ropes go with the pulley, whatever goes first.
	s = scene(2, 1, 150, 1)
	local bodies = s.w:getBodyCount()
	s.j:destroy()
	print("pulley destroyed", s.w:getJointCount(), s.w:getBodyCount() == bodies, try(s.j.getLength1, s.j))
	step(s.w, 1)

	-- The bodies' proxies, then the world's, go before the pulley: it keeps them all.
	s = scene(2, 1, 150, 1)
	local j, w = s.j, s.w
	s.a:destroy()
	s.b:destroy()
	for _, shape in ipairs(s.shapes) do shape:destroy() end
	step(w, 1)
	print("bodies destroyed first", w:getJointCount(), fmt(j:getLength1()))
	s, w = nil, nil
	collectgarbage()
	print("world proxy gone", fmt(j:getConstant(), j:getMaxLengths()))
	j:destroy()
	j = nil
	collectgarbage()

	-- Everything dropped at once, in whatever order the collector takes it, and a
	-- pulley still alive when the game ends.
	for i = 1, 3 do
		step(scene(2, 1, 150, 1).w, 0.5)
	end
	collectgarbage()
	s = scene(2, 1, 150, 1)
	step(s.w, 0.5)
	print("done")
end
