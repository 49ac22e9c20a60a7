-- Distance joints: the rest length in pixels at any meter, rigid and spring modes.
require("vemo.physics")

local function r(x)
	local s = string.format("%.2f", x)
	return s == "-0.00" and "0.00" or s
end

local function distance(a, b)
	local ax, ay = a:getPosition()
	local bx, by = b:getPosition()
	return math.sqrt((bx - ax) ^ 2 + (by - ay) ^ 2)
end

function vemo.run()
	local P = vemo.physics
	for _, meter in ipairs({30, 10}) do
		local w = P.newWorld(-1000, -1000, 1000, 1000, 0, 0, true, meter)
		local a = P.newBody(w, 0, 0, 1, 1)
		local b = P.newBody(w, 30, 40, 1, 1)
		local j = P.newDistanceJoint(a, b, 0, 0, 30, 40)
		local x1, y1, x2, y2 = j:getAnchors()
		print(meter, r(j:getLength()), r(j:getFrequency()), r(j:getDamping()), r(x1), r(y1), r(x2), r(y2))
		j:setLength(60)
		print(meter, r(j:getLength()))
	end

	-- A rest length of 0 (or below) reads back as given, whatever the engine holds.
	do
		local w = P.newWorld(-1000, -1000, 1000, 1000, 0, 0, true)
		local a = P.newBody(w, 0, 0, 1, 1)
		local b = P.newBody(w, 0, 0, 1, 1)
		local j = P.newDistanceJoint(a, b, 10, 10, 10, 10)
		local made = j:getLength()
		j:setLength(0)
		local zero = j:getLength()
		j:setLength(-5)
		print("zero", r(made), r(zero), r(j:getLength()))
	end

	-- Rigid: b flies off sideways and a is dragged along at the rest length.
	local w = P.newWorld(-3000, -3000, 3000, 3000, 0, 0, true)
	local a = P.newBody(w, 0, 0, 1, 1)
	local b = P.newBody(w, 50, 0, 1, 1)
	local j = P.newDistanceJoint(a, b, 0, 0, 50, 0)
	b:setLinearVelocity(0, 300)
	local lo, hi = math.huge, 0
	for i = 1, 60 do
		w:update(1 / 60)
		local d = distance(a, b)
		lo, hi = math.min(lo, d), math.max(hi, d)
	end
	print("rigid", r(lo), r(hi), a:getX() > 5)

	-- A new rest length pulls the bodies to it.
	j:setLength(80)
	for i = 1, 60 do w:update(1 / 60) end
	print("longer", r(distance(a, b)), r(j:getLength()))

	-- Spring: a 1 Hz spring stretched by 20 pixels overshoots its rest length.
	j:setFrequency(1)
	j:setDamping(0.1)
	print("spring", r(j:getFrequency()), r(j:getDamping()), r(j:getLength()))
	a:setLinearVelocity(0, 0)
	a:setAngularVelocity(0)
	b:setLinearVelocity(0, 0)
	b:setAngularVelocity(0)
	local ax, ay = a:getPosition()
	local bx, by = b:getPosition()
	local d = distance(a, b)
	b:setPosition(ax + (bx - ax) * 100 / d, ay + (by - ay) * 100 / d)
	lo, hi = math.huge, 0
	for i = 1, 120 do
		w:update(1 / 60)
		local d = distance(a, b)
		lo, hi = math.min(lo, d), math.max(hi, d)
	end
	print("swing", lo < 70, hi > 99, r(j:getLength()))

	-- Back to rigid at the rest length, wherever the spring has left the bodies.
	j:setFrequency(0)
	for i = 1, 60 do w:update(1 / 60) end
	print("rigid again", r(distance(a, b)), r(j:getFrequency()))

	-- A spring stiffer than a float can hold is the stiffest the engine can take.
	j:setFrequency(1e30)
	j:setDamping(1e30)
	b:setLinearVelocity(0, 30)
	for i = 1, 30 do w:update(1 / 60) end
	local x, y = b:getPosition()
	print("stiff", x == x and y == y, r(distance(a, b)))
end
