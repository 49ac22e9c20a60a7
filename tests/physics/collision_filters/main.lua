require("vemo.physics")
local P = vemo.physics

-- fmt: numbers to three decimals; try: "ok" or the error message.
local fmt, try = dofile(arg[1] .. "/../report.lua")

-- A ball dropped on a ground; reports whether it came to rest on it.
local function drop(setup)
	local w = P.newWorld(-1000, -1000, 1000, 1000, 0, 300)
	local ground = P.newBody(w, 0, 100)
	local gs = P.newRectangleShape(ground, 400, 20)
	local ball = P.newBody(w, 0, 50)
	local bs = P.newCircleShape(ball, 10)
	ball:setMassFromShapes()
	local counts = {add = 0, persist = 0, remove = 0}
	w:setCallbacks(function() counts.add = counts.add + 1 end, function() counts.persist = counts.persist + 1 end,
		function() counts.remove = counts.remove + 1 end)
	setup(gs, bs)
	for i = 1, 60 do w:update(1 / 60) end
	local rests = math.abs(ball:getY() - 80) < 1
	return (rests and "rests" or "falls through"), counts, w, ball, gs, bs
end

function vemo.run()
	local cases = {
		{"default", function() end},
		{"ball masks the ground's category", function(g, b) g:setCategory(2) b:setMask(2) end},
		{"ground masks the ball's category", function(g, b) b:setCategory(3) g:setMask(3) end},
		{"other category masked", function(g, b) g:setCategory(2) b:setMask(3) end},
		{"same negative group", function(g, b) g:setGroupIndex(-4) b:setGroupIndex(-4) end},
		{"same positive group despite masks", function(g, b) g:setGroupIndex(4) b:setGroupIndex(4) g:setCategory(2) b:setMask(2) end},
		{"different negative groups", function(g, b) g:setGroupIndex(-4) b:setGroupIndex(-5) end},
		{"ground in no category", function(g) g:setCategory() end},
		{"raw filter data", function(g, b) g:setFilterData(2, 65535, 0) b:setFilterData(1, 65533, 0) end},
	}
	for _, case in ipairs(cases) do
		print(case[1], (drop(case[2])))
	end

	-- A sensor lets the ball through and still reports it.
	local result, counts = drop(function(g) g:setSensor(true) end)
	print("sensor ground", result, "add", counts.add > 0, "persist", counts.persist > 0, "remove", counts.remove > 0,
		"balanced", counts.add == counts.remove)

	-- Refiltering a resting ball drops it through, even from sleep; its contacts end.
	local result2, counts2, w, ball, gs, bs = drop(function() end)
	local removes = counts2.remove
	ball:putToSleep()
	bs:setMask(1)
	for i = 1, 30 do w:update(1 / 60) end
	print("refiltered", result2, "then falls", ball:getY() > 100, "contacts ended", counts2.remove > removes)

	-- A shape that stops being a sensor while the box lies asleep half inside the floor:
	-- the next step reaches the box through a joint before the engine looks at their
	-- contact again; the box is then pushed out of the floor.
	for _, which in ipairs({"box", "floor"}) do
		local w = P.newWorld(-1000, -1000, 1000, 1000, 0, 0)
		local floor = P.newBody(w, 0, 0)
		local fs = P.newRectangleShape(floor, 100, 20)
		local box = P.newBody(w, 0, -12, 1, 1)
		local bs = P.newRectangleShape(box, 10, 10)
		local other = P.newBody(w, 50, -50, 1, 1)
		P.newCircleShape(other, 3)
		P.newRevoluteJoint(box, other, 25, -30)
		local shape = which == "box" and bs or fs
		shape:setSensor(true)
		w:update(1 / 60)
		shape:setSensor(false)
		box:putToSleep()
		other:wakeUp()
		for i = 1, 30 do w:update(1 / 60) end
		print("sensor turned off, " .. which .. " shape", "pushed out", box:getY() < -14)
	end
end
