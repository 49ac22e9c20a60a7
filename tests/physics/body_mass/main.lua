require("vemo.physics")
local P = vemo.physics

-- fmt: numbers to three decimals; try: "ok" or the error message.
local fmt, try = dofile(arg[1] .. "/../report.lua")

local function state(b)
	return (b:isStatic() and "static" or "") .. (b:isDynamic() and "dynamic" or "")
end

-- A shape lives as long as its proxy: every shape made only for its effect is kept.
local held = {}
local function keep(s)
	held[#held + 1] = s
	return s
end

function vemo.run()
	local w = P.newWorld(-10000, -10000, 10000, 10000, 0, 300)

	-- Static exactly when mass and inertia are both 0.
	local b = P.newBody(w, 10, 20)
	print("new", state(b), fmt(b:getPosition()), fmt(b:getMass(), b:getInertia()))
	for _, m in ipairs({{1, 1}, {0, 0}, {2, 0}, {0, 3}, {-1, 0}}) do
		b:setMass(0, 0, m[1], m[2])
		print("setMass " .. m[1] .. " " .. m[2], state(b), fmt(b:getMass(), b:getInertia()))
	end
	local made = P.newBody(w, 0, 0, 1, 0)
	print("newBody with mass 1", state(made))

	-- A static body stays put, a dynamic one falls.
	local s, d = P.newBody(w, 0, 0), P.newBody(w, 100, 0, 1, 1)
	for i = 1, 10 do w:update(1 / 60) end
	print("static after 10 steps", fmt(s:getPosition()), "dynamic moved", d:getY() > 0)

	-- Masses and inertias from shapes (density 1; metres at meter 30).
	local function massOf(make)
		local body = P.newBody(w, 0, 0)
		make(body)
		body:setMassFromShapes()
		return body
	end
	local c = massOf(function(body) keep(P.newCircleShape(body, 30)) end)
	print("circle r=1m", fmt(c:getMass(), c:getInertia(), math.pi, math.pi / 2), state(c))
	local oc = massOf(function(body) keep(P.newCircleShape(body, 60, 0, 30)) end)
	print("offset circle", fmt(oc:getMass(), oc:getInertia()), "centre", fmt(oc:getLocalCenter()), fmt(oc:getWorldCenter()))
	local r = massOf(function(body) keep(P.newRectangleShape(body, 60, 30)) end)
	print("rectangle 2m x 1m", fmt(r:getMass(), r:getInertia(), 2 * 5 / 12))
	local two = massOf(function(body)
		keep(P.newRectangleShape(body, -30, 0, 30, 30))
		keep(P.newRectangleShape(body, 30, 0, 30, 30))
	end)
	-- Two 1x1 squares 2m apart: I = 2 * (1/6 + 1 * 1^2).
	print("two squares", fmt(two:getMass(), two:getInertia(), 2 * (1 / 6 + 1)), "centre", fmt(two:getLocalCenter()))
	local dense = massOf(function(body) keep(P.newCircleShape(body, 30)):setDensity(2) end)
	print("density 2", fmt(dense:getMass(), dense:getInertia()))
	local zero = massOf(function(body) keep(P.newCircleShape(body, 30)):setDensity(0) end)
	print("density 0", state(zero), fmt(zero:getMass()))
	local none = massOf(function() end)
	print("no shapes", state(none))

	-- A body turns dynamic and back; its shapes keep working.
	local sw = P.newBody(w, 0, 0)
	local sws = P.newCircleShape(sw, 30)
	sw:setMassFromShapes()
	print("switched", state(sw))
	sw:setMass(0, 0, 0, 0)
	print("switched back", state(sw))
	sw:setMassFromShapes()
	print("and again", state(sw), fmt(sw:getMass()))
	-- Removing a shape keeps the mass as it was set.
	local extra = P.newCircleShape(sw, 100, 0, 10)
	extra:destroy()
	print("after a shape went", state(sw), fmt(sw:getMass(), sw:getInertia()))

	-- setMass centre in pixels, relative to the body.
	local cm = P.newBody(w, 30, 30)
	cm:setMass(30, 0, 2, 1)
	print("centre", fmt(cm:getLocalCenter()), fmt(cm:getWorldCenter()), fmt(cm:getMass(), cm:getInertia()))
	cm:setInertia(5)
	print("setInertia", fmt(cm:getMass(), cm:getInertia()), fmt(cm:getLocalCenter()))
	-- A static body keeps its centre too, and setInertia starts from it.
	cm:setMass(30, 0, 0, 0)
	print("static centre", state(cm), fmt(cm:getLocalCenter()), fmt(cm:getWorldCenter()))
	cm:setInertia(5)
	print("setInertia on it", state(cm), fmt(cm:getMass(), cm:getInertia()), fmt(cm:getLocalCenter()))

	-- Fixed rotation takes effect at the next mass setting.
	local fr = P.newBody(w, 0, 0)
	keep(P.newCircleShape(fr, 30))
	fr:setMassFromShapes()
	fr:setFixedRotation(true)
	print("fixed, not yet applied", fr:getFixedRotation(), fmt(fr:getInertia()))
	fr:setMassFromShapes()
	print("fixed, applied", fmt(fr:getInertia()), state(fr))
	fr:applyTorque(100)
	w:update(1 / 60)
	print("fixed body angle", fmt(fr:getAngle()))
	fr:setFixedRotation(false)
	fr:setMass(0, 0, 1, 2)
	print("unfixed", fr:getFixedRotation(), fmt(fr:getInertia()))
	local fi = P.newBody(w, 0, 0)
	fi:setFixedRotation(true)
	fi:setMass(0, 0, 0, 5)
	print("fixed with inertia only", state(fi))

	-- Mass data the engine cannot take.
	local neg = P.newBody(w, 0, 0)
	-- Negative density is taken as given: here the inertia about the origin stays
	-- positive but nothing is left about the centre of mass.
	keep(P.newCircleShape(neg, 0, 0, 30)):setDensity(-0.5)
	keep(P.newCircleShape(neg, 300, 0, 30))
	print("no positive inertia", try(neg.setMassFromShapes, neg), state(neg))
	print("tiny mass", try(neg.setMass, neg, 0, 0, 1e-40, 1))
	print("far centre", try(neg.setMass, neg, 1e30, 0, 1, 1))
	print("tiny inertia", try(neg.setMass, neg, 0, 0, 1, 1e-40))
	print("still", state(neg))
	print("alive")
end
