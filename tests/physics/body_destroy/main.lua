require("vemo.physics")
local P = vemo.physics

-- fmt: numbers to three decimals; try: "ok" or the error message.
local fmt, try = dofile(arg[1] .. "/../report.lua")

function vemo.run()
	local w = P.newWorld(-10000, -10000, 10000, 10000, 0, 300)
	local b = P.newBody(w, 0, 0, 1, 1)
	print("bodies", w:getBodyCount())
	b:destroy()
	print("after destroy", w:getBodyCount())
	print("destroy twice", try(b.destroy, b))
	print("use after destroy", try(b.getX, b))
	print("shape on it", try(P.newCircleShape, b, 10))
	print("newBody on a body", try(P.newBody, b))
	print("newBody on nil", try(P.newBody, nil))

	-- A body with a shape stays in the simulation until the shape goes.
	local kept = P.newBody(w, 0, 0, 1, 1)
	local s = P.newCircleShape(kept, 10)
	kept:destroy()
	local x1, y1 = s:getWorldCenter()
	for i = 1, 10 do w:update(1 / 60) end
	local x2, y2 = s:getWorldCenter()
	print("still falling", y2 > y1, w:getBodyCount())
	s:destroy()
	print("shape gone", w:getBodyCount())

	-- Dropped proxies let the body go at the next collection.
	local bodies = {}
	for i = 1, 5 do bodies[i] = P.newBody(w, i, i) end
	print("five more", w:getBodyCount())
	bodies = nil
	collectgarbage()
	collectgarbage()
	print("collected", w:getBodyCount())
end
