require("vemo.physics")
local P = vemo.physics

-- fmt: numbers to three decimals; try: "ok" or the error message.
local fmt, try = dofile(arg[1] .. "/../report.lua")

local function list(...)
	local t = {...}
	for i = 1, select("#", ...) do t[i] = tostring(t[i]) end
	return "{" .. table.concat(t, ",") .. "}"
end

function vemo.run()
	local w = P.newWorld(-10000, -10000, 10000, 10000, 0, 0)
	local b = P.newBody(w, 0, 0)
	local c = P.newCircleShape(b, 10)
	local r = P.newRectangleShape(b, 10, 10)
	print("types", c:getType(), r:getType(), P.newPolygonShape(b, 0, 0, 10, 0, 0, 10):getType())
	print("type names", c:type(), r:type(), c:typeOf("Shape"), c:typeOf("PolygonShape"), r:typeOf("Object"))

	-- Defaults.
	print("friction, restitution, density", fmt(c:getFriction(), c:getRestitution(), c:getDensity()))
	print("sensor", c:isSensor())
	print("category", list(c:getCategory()))
	print("mask", list(c:getMask()))
	print("group", c:getGroupIndex())
	print("filter data", list(c:getFilterData()))
	print("data", c:getData())

	-- Values that live in the fixture.
	c:setFriction(0.25)
	c:setRestitution(0.75)
	c:setDensity(3)
	print("set", fmt(c:getFriction(), c:getRestitution(), c:getDensity()))
	print("negative friction", try(c.setFriction, c, -1), fmt(c:getFriction()))
	c:setSensor(true)
	print("sensor true", c:isSensor())
	c:setSensor(nil)
	print("sensor nil", c:isSensor())
	c:setSensor(0)
	print("sensor 0", c:isSensor())
	c:setSensor()
	print("sensor none", c:isSensor())

	-- Categories and masks as bit numbers 1-16.
	c:setCategory(1, 3)
	print("category 1, 3", list(c:getCategory()), "bits", list(c:getFilterData()))
	c:setMask(2, 3)
	print("mask 2, 3", list(c:getMask()), "bits", list(c:getFilterData()))
	c:setMask(16)
	print("mask 16", list(c:getMask()), "bits", list(c:getFilterData()))
	c:setMask()
	print("mask none", list(c:getMask()), "bits", list(c:getFilterData()))
	c:setCategory(16)
	print("category 16", list(c:getCategory()))
	c:setCategory(2.9)
	print("category 2.9", list(c:getCategory()))
	c:setCategory(4, 4)
	print("category 4, 4", list(c:getCategory()))
	for _, bad in ipairs({{"0", 0}, {"17", 17}, {"-1", -1}, {"x", "x"}, {"nan", 0 / 0}, {"0.5", 0.5}}) do
		print("category 1, " .. bad[1], try(c.setCategory, c, 1, bad[2]), list(c:getCategory()))
	end
	print("mask x", try(c.setMask, c, "x"), list(c:getFilterData()))
	c:setCategory()
	print("category none", list(c:getCategory()), list(c:getFilterData()))

	-- Raw filter values.
	c:setFilterData(65537, -1, 40000)
	print("filter data 65537, -1, 40000", list(c:getFilterData()))
	c:setGroupIndex(-1)
	print("group -1", c:getGroupIndex(), list(c:getFilterData()))
	c:setGroupIndex(32768)
	print("group 32768", c:getGroupIndex())
	print("filter data nan", try(c.setFilterData, c, 0 / 0, 1, 1))
	print("filter data string", try(c.setFilterData, c, "x", 1, 1))

	-- The attached value.
	local t = {}
	c:setData(t)
	print("data is the table", c:getData() == t)
	c:setData(nil)
	print("data nil", c:getData())
	print("setData()", try(c.setData, c))
	print("setData(1, 2)", try(c.setData, c, 1, 2))
	print("getData(1)", try(c.getData, c, 1))
	c:setData("kept")
	collectgarbage()
	print("data survives collection", c:getData())

	-- Type checks.
	print("body as shape", try(c.getFriction, b))
	print("circle method on a rectangle", try(c.getRadius, r))
	print("string as shape", try(c.getFriction, "x"))

	-- Destruction.
	r:destroy()
	print("destroy twice", try(r.destroy, r))
	print("use after destroy", try(r.getPoints, r))
	print("alive")
end
