-- A distance joint's spring swings at the frequency it reports, whatever happens to
-- the bodies' masses after it was set: setMass, setMassFromShapes, a shape added, a
-- body turned static or dynamic.
require("vemo.physics")

local fmt = dofile(arg[1] .. "/../../report.lua")

local P = vemo.physics

-- A body on a spring from an anchor body 90 pixels above it (static unless made by
-- other), pulled 30 pixels further down and let go, in a world without gravity.
-- change(body, joint, anchor) runs after setFrequency; the frequency is measured from
-- the times the spring passes its rest length while stretching, over 4 s.
local function measure(hz, damping, change, other)
	local w = P.newWorld(-2000, -2000, 2000, 2000, 0, 0, false)
	local anchor = other and other(w) or P.newBody(w, 0, 0)
	local bob = P.newBody(w, 0, 90, 1, 1)
	local j = P.newDistanceJoint(anchor, bob, 0, 0, 0, 90)
	j:setFrequency(hz)
	j:setDamping(damping)
	if change then change(bob, j, anchor) end
	bob:setPosition(0, 120)
	bob:setLinearVelocity(0, 0)
	local crossings = {}
	local function stretch() return bob:getY() - anchor:getY() - 90 end
	local t, last = 0, stretch()
	for i = 1, 240 do
		w:update(1 / 60)
		t = t + 1 / 60
		local d = stretch()
		if last < 0 and d >= 0 then
			-- Where between the two steps it passed the rest point.
			crossings[#crossings + 1] = t - (1 / 60) * d / (d - last)
		end
		last = d
	end
	local measured = (#crossings - 1) / (crossings[#crossings] - crossings[1])
	return measured, j:getFrequency(), bob:getMass()
end

local cases = {
	{"mass 1", 1, 0},
	{"mass 1, 2 Hz", 2, 0},
	{"setMass 4 after", 1, 0, function(b) b:setMass(0, 0, 4, 1) end},
	{"setMass 0.25 after", 1, 0, function(b) b:setMass(0, 0, 0.25, 1) end},
	{"damped, setMass 4 after", 1, 0.05, function(b) b:setMass(0, 0, 4, 1) end},
	{"shapes added", 1, 0, function(b)
		P.newCircleShape(b, 10):setDensity(2)
		P.newRectangleShape(b, 0, 20, 20, 10)
	end},
	{"setMassFromShapes after", 1, 0, function(b)
		local s = P.newCircleShape(b, 15)
		s:setDensity(3)
		b:setMassFromShapes()
	end},
	{"setInertia after", 1, 0, function(b) b:setInertia(7) end},
	{"frequency set again", 3, 0, function(b, j) b:setMass(0, 0, 5, 1) j:setFrequency(1.5) end},
	{"static, then dynamic", 1, 0, function(b)
		b:setMass(0, 0, 0, 0)
		b:setMass(0, 0, 3, 1)
	end},
	-- Two bodies: the spring acts on their reduced mass, here changed on both sides.
	{"two bodies", 1, 0, function(b, j, anchor)
		anchor:setMass(0, 0, 3, 1)
		b:setMass(0, 0, 1.5, 1)
	end, function(w) return P.newBody(w, 0, 0, 1, 1) end},
}

-- A mouse joint's spring (5 Hz) follows the body's mass too: a body whose mass is set
-- after the joint was made is pulled exactly as one that had that mass from the start
-- (the pull stays below both maximum forces, which are fixed when the joints are made).
local function pull(massBefore, massAfter)
	local w = P.newWorld(-2000, -2000, 2000, 2000, 0, 0, false)
	local b = P.newBody(w, 0, 0, massBefore, 1)
	local j = P.newMouseJoint(b, 0, 0)
	if massAfter then b:setMass(0, 0, massAfter, 1) end
	j:setTarget(3, 0)
	local xs = {}
	for i = 1, 30 do
		w:update(1 / 60)
		if i % 10 == 0 then xs[#xs + 1] = b:getX() end
	end
	return xs
end

function vemo.run()
	for _, c in ipairs(cases) do
		local measured, reported, mass = measure(c[2], c[3], c[4], c[5])
		print(c[1], "mass", fmt(mass), "reported", fmt(reported), "measured", string.format("%.2f", measured),
			math.abs(measured - reported) <= 0.05 * reported)
	end

	local from, later = pull(4), pull(1, 4)
	print("mouse, mass 4 from the start", fmt(unpack(from)))
	print("mouse, mass 4 set later", fmt(unpack(later)), from[1] == later[1] and from[2] == later[2] and from[3] == later[3])
end
