-- What the physics fixtures print with: loaded by each one's main.lua.

-- Numbers to three decimals (no negative zero), everything else as tostring.
local function fmt(...)
	local t = {}
	for i = 1, select("#", ...) do
		local v = select(i, ...)
		if type(v) == "number" then
			v = (string.format("%.3f", v):gsub("^%-(0%.0*)$", "%1"))
		end
		t[#t + 1] = tostring(v)
	end
	return table.concat(t, " ")
end

-- "ok" or the error message.
local function try(f, ...)
	local ok, err = pcall(f, ...)
	return ok and "ok" or tostring(err)
end

-- A ground and a box that touch at once: two contact points in the first update. The
-- world, the ground, its shape, the box and its shape, in a table.
local function touching()
	local P = vemo.physics
	local w = P.newWorld(-1000, -1000, 1000, 1000, 0, 300)
	local ground = P.newBody(w, 0, 100)
	local gs = P.newRectangleShape(ground, 400, 20)
	gs:setData("ground")
	local box = P.newBody(w, 0, 80)
	local bs = P.newRectangleShape(box, 20, 20)
	bs:setData("box")
	box:setMassFromShapes()
	return {w, ground, gs, box, bs}
end

return fmt, try, touching
