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
	-- A body that leaves the box freezes: stopped, out of collision, moves ignored.
	local w = P.newWorld(-100, -100, 100, 100, 0, 0)
	local b = P.newBody(w, 0, 0, 1, 1)
	keep(P.newCircleShape(b, 5))
	b:setLinearVelocity(600, 0)
	for i = 1, 30 do
		w:update(1 / 60)
	end
	print("frozen", b:isFrozen(), "after the shape left", b:getX() - 5 >= 100, fmt(b:getLinearVelocity()), fmt(b:getAngularVelocity()))
	local x = b:getX()
	b:setPosition(0, 0)
	b:setX(0)
	b:setAngle(1)
	print("moves ignored", b:getX() == x, fmt(b:getAngle()))
	w:update(1 / 60)
	print("stays", b:getX() == x, b:isFrozen())

	-- Only once the whole shape is out: half out is still in.
	local h = P.newBody(w, 0, 0, 1, 1)
	keep(P.newCircleShape(h, 10))
	h:setPosition(95, 0)
	w:update(1 / 60)
	print("half out", h:isFrozen())
	h:setPosition(111, 0)
	print("moved out", h:isFrozen())

	-- A body with no shape never freezes; nor does one inside.
	local e = P.newBody(w, 0, 0, 1, 1)
	e:setPosition(500, 500)
	w:update(1 / 60)
	print("no shape", e:isFrozen(), fmt(e:getPosition()))

	-- Freezing ends contacts: their remove events arrive.
	local w2 = P.newWorld(-100, -100, 100, 100, 0, 0)
	local a = P.newBody(w2, 0, 0)
	keep(P.newRectangleShape(a, 40, 40)):setData("wall")
	local m = P.newBody(w2, 30, 0, 1, 1)
	keep(P.newCircleShape(m, 10)):setData("ball")
	local log = {}
	w2:setCallbacks(function(x, y) log[#log + 1] = "add " .. tostring(x) .. " " .. tostring(y) end, nil,
		function(x, y) log[#log + 1] = "remove " .. tostring(x) .. " " .. tostring(y) end)
	w2:update(1 / 60)
	m:setPosition(1000, 0)
	w2:update(1 / 60)
	print("events: " .. table.concat(log, ", "), m:isFrozen())

	-- A static body moved out of the box freezes too.
	a:setPosition(0, -1000)
	print("static moved out", a:isFrozen(), a:isStatic())
	print("alive")
end
