require("vemo.physics")
local P = vemo.physics

-- fmt: numbers to three decimals; try: "ok" or the error message.
local fmt, try = dofile(arg[1] .. "/../report.lua")

local function r1(...)
	local t = {}
	for i = 1, select("#", ...) do t[i] = (string.format("%.1f", select(i, ...)):gsub("^%-(0%.0)$", "%1")) end
	return table.concat(t, " ")
end

function vemo.run()
	local w = P.newWorld(-10000, -10000, 10000, 10000, 0, 0)
	local o = P.newBody(w, 0, 0)
	local c = P.newCircleShape(o, 30)

	-- Segments: fraction along the segment and the normal, scaled by the meter.
	print("across", fmt(c:testSegment(-60, 0, 60, 0)))
	print("from above", fmt(c:testSegment(0, -90, 0, 90)))
	print("miss", select("#", c:testSegment(-60, 100, 60, 100)))
	print("short of it", select("#", c:testSegment(-90, 0, -60, 0)))
	print("from inside", select("#", c:testSegment(0, 0, 60, 0)))
	print("a point", select("#", c:testSegment(0, 0, 0, 0)))
	print("3 args", try(c.testSegment, c, 1, 2, 3))
	print("5 args", try(c.testSegment, c, 1, 2, 3, 4, 5))
	print("strings count as 0", select("#", c:testSegment("x", "y", 60, 0)))
	print("nan", try(c.testSegment, c, 0 / 0, 0, 1, 1))
	w:setMeter(60)
	print("across at meter 60", fmt(c:testSegment(-120, 0, 120, 0)))
	w:setMeter(30)

	local b = P.newBody(w, 100, 100)
	local sq = P.newRectangleShape(b, 60, 60)
	print("square from the left", r1(sq:testSegment(0, 100, 100, 100)))
	print("square from inside", select("#", sq:testSegment(100, 100, 200, 100)))

	-- Point tests.
	print("centre", c:testPoint(0, 0), "edge inside", c:testPoint(29, 0), "outside", c:testPoint(31, 0))
	print("square", sq:testPoint(100, 100), sq:testPoint(129, 129), sq:testPoint(131, 100))
	print("testPoint nan", try(c.testPoint, c, 0 / 0, 0))

	-- Bounding boxes: (min x, max y), (min x, min y), (max x, min y), (max x, max y).
	local cb = P.newBody(w, 100, 100)
	local cc = P.newCircleShape(cb, 30)
	print("circle box", fmt(cc:getBoundingBox()))
	print("square box (with its skin)", r1(sq:getBoundingBox()))
	b:setAngle(math.pi / 4)
	print("turned square box", r1(sq:getBoundingBox()))
	print("getBoundingBox(1)", try(cc.getBoundingBox, cc, 1))
	print("alive")
end
