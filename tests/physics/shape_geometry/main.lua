require("vemo.physics")
local P = vemo.physics

-- fmt: numbers to three decimals; try: "ok" or the error message.
local fmt, try = dofile(arg[1] .. "/../report.lua")

function vemo.run()
	local w = P.newWorld(-10000, -10000, 10000, 10000, 0, 0)
	local o = P.newBody(w, 0, 0)

	-- Circles.
	local c = P.newCircleShape(o, 10)
	print("circle", fmt(c:getRadius()), fmt(c:getLocalCenter()), fmt(c:getWorldCenter()))
	local tb = P.newBody(w, 100, 100)
	tb:setAngle(math.pi / 2)
	local oc = P.newCircleShape(tb, 5, 0, 10)
	print("offset on a turned body", fmt(oc:getLocalCenter()), fmt(oc:getWorldCenter()))
	print("3 args", try(P.newCircleShape, o, 1, 2))
	print("5 args", try(P.newCircleShape, o, 1, 2, 3, 4))
	print("1 arg", try(P.newCircleShape, o))
	print("no body", try(P.newCircleShape, nil, 10))
	print("negative radius", try(P.newCircleShape, o, -1))
	print("zero radius", try(P.newCircleShape, o, 0))
	local m = P.newCircleShape(o, 30)
	w:setMeter(60)
	print("radius 30 at meter 30, read at 60", fmt(m:getRadius()))
	w:setMeter(30)

	-- Rectangles: corners from the lower left, counter-clockwise in x, y.
	print("rectangle", fmt(P.newRectangleShape(o, 20, 10):getPoints()))
	print("offset", fmt(P.newRectangleShape(o, 100, 50, 20, 10):getPoints()))
	print("nil angle", fmt(P.newRectangleShape(o, 100, 50, 20, 10, nil):getPoints()))
	print("turned", fmt(P.newRectangleShape(o, 0, 0, 20, 10, math.pi / 2):getPoints()))
	print("both negative", fmt(P.newRectangleShape(o, -20, -10):getPoints()))
	print("on a turned body", fmt(P.newRectangleShape(tb, 20, 10):getPoints()))
	print("4 args", try(P.newRectangleShape, o, 1, 2, 3))
	print("7 args", try(P.newRectangleShape, o, 1, 2, 3, 4, 5, 6))
	print("width 0", try(P.newRectangleShape, o, 0, 10))
	print("one negative", try(P.newRectangleShape, o, -20, 10))

	-- Polygons: the hull of the points, from the lowest point on.
	local square = {{0, 10, 10, 10, 10, 0, 0, 0}, {10, 0, 0, 0, 0, 10, 10, 10}, {0, 0, 0, 10, 10, 0, 10, 10}}
	for _, pts in ipairs(square) do
		print("square " .. table.concat(pts, ","), fmt(P.newPolygonShape(o, unpack(pts)):getPoints()))
	end
	print("inner point", fmt(P.newPolygonShape(o, 0, 0, 10, 0, 5, 5, 10, 10, 0, 10):getPoints()))
	print("points on sides", fmt(P.newPolygonShape(o, 0, 0, 5, 0, 10, 0, 10, 10, 0, 10, 0, 5):getPoints()))
	print("repeated points", fmt(P.newPolygonShape(o, 0, 0, 10, 0, 10, 0, 10, 10, 0, 10, 0, 0):getPoints()))
	print("odd count skips the first", fmt(P.newPolygonShape(o, 99, 0, 0, 10, 0, 10, 10):getPoints()))
	print("triangle as given", fmt(P.newPolygonShape(o, 10, 10, 0, 0, 10, 0):getPoints()))
	print("clockwise triangle", try(P.newPolygonShape, o, 0, 0, 0, 10, 10, 0))
	print("triangle on a line", try(P.newPolygonShape, o, 0, 0, 5, 5, 10, 10))
	print("four on a line", try(P.newPolygonShape, o, 0, 0, 1, 1, 2, 2, 3, 3))
	print("four equal", try(P.newPolygonShape, o, 1, 1, 1, 1, 1, 1, 1, 1))
	print("two points", try(P.newPolygonShape, o, 0, 0, 10, 0))
	print("no body", try(P.newPolygonShape, 1, 0, 0, 10, 0, 0, 10))
	print("strings count as 0", fmt(P.newPolygonShape(o, "a", "b", 10, 0, 0, 10):getPoints()))
	print("nan", try(P.newPolygonShape, o, 0, 0, 10, 0, 0, 0 / 0))
	local octagon, nonagon = {}, {}
	for i = 0, 7 do
		octagon[#octagon + 1] = 100 * math.cos(i * math.pi / 4 + 0.1)
		octagon[#octagon + 1] = 100 * math.sin(i * math.pi / 4 + 0.1)
	end
	for i = 0, 8 do
		nonagon[#nonagon + 1] = 100 * math.cos(i * 2 * math.pi / 9)
		nonagon[#nonagon + 1] = 100 * math.sin(i * 2 * math.pi / 9)
	end
	print("octagon corners", select("#", P.newPolygonShape(o, unpack(octagon)):getPoints()) / 2)
	local before = w:getBodyCount()
	print("nonagon", try(P.newPolygonShape, o, unpack(nonagon)))
	print("a thin sliver", try(P.newPolygonShape, o, 0, 0, 1000, 0, 1000, 0.1))
	print("too far", try(P.newPolygonShape, o, 1e9, 0, 1e9 + 100, 0, 1e9, 100))

	-- Corners read back on a moved body and after a change of meter.
	local mb = P.newBody(w, 50, 0)
	local tri = P.newPolygonShape(mb, 0, 0, 30, 0, 0, 30)
	print("triangle on a body at 50, 0", fmt(tri:getPoints()))
	w:setMeter(60)
	print("read at meter 60", fmt(tri:getPoints()))
	print("alive")
end
