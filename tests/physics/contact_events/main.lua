require("vemo.physics")
local P = vemo.physics

-- fmt: numbers to three decimals; try: "ok" or the error message.
local fmt, try = dofile(arg[1] .. "/../report.lua")

local function r1(x) return (string.format("%.1f", x):gsub("^%-(0%.0)$", "%1")) end

function vemo.run()
	local w = P.newWorld(-1000, -1000, 1000, 1000, 0, 300)
	local ground = P.newBody(w, 0, 100)
	local gs = P.newRectangleShape(ground, 400, 20)
	gs:setData("ground")
	local box = P.newBody(w, 0, 79)
	local bs = P.newRectangleShape(box, 20, 20)
	box:setMassFromShapes()

	local log = {}
	local kept
	local function logger(kind)
		return function(a, b, c)
			if kind == "remove" then
				log[#log + 1] = string.format("remove %s %s f %s r %s", tostring(a), tostring(b),
					fmt(c:getFriction()), fmt(c:getRestitution()))
				return
			end
			local x, y = c:getPosition()
			local nx, ny = c:getNormal()
			local vx, vy = c:getVelocity()
			if kind == "add" then log[#log + 1] = "add velocity x " .. r1(vx) .. " y>0 " .. tostring(vy > 0) end
			log[#log + 1] = string.format("%s %s %s at %s %s normal %s %s sep<=0.5 %s f %s r %s", kind,
				tostring(a), tostring(b), r1(x), r1(y), r1(nx), r1(ny), tostring(c:getSeparation() <= 0.5),
				fmt(c:getFriction()), fmt(c:getRestitution()))
			kept = kept or c
		end
	end
	w:setCallbacks(logger("add"), logger("persist"), logger("remove"))

	local function step(label)
		log = {}
		w:update(1 / 60)
		table.sort(log)
		print(label .. ": " .. #log .. " events")
		for _, l in ipairs(log) do print("  " .. l) end
	end

	-- The box falls a pixel, lands, rests, and is lifted away.
	for i = 1, 6 do step("update " .. i) end
	print("kept contact", fmt(kept:getPosition()), fmt(kept:getNormal()), kept:type())
	box:setPosition(0, -500)
	box:setLinearVelocity(0, 0)
	step("lifted")
	step("apart")

	-- Shape values are read at delivery: a value set since is what the callback sees.
	box:setPosition(0, 80)
	box:setLinearVelocity(0, 0)
	bs:setData({name = "box"})
	local seen = {}
	w:setCallbacks(function(a, b) seen[#seen + 1] = type(b) == "table" and b.name or tostring(b) end)
	w:update(1 / 60)
	print("add with a table value", seen[1], #seen)

	-- A contact is a snapshot; the normal is scaled by the meter at the time of the call.
	local out = {}
	w:setCallbacks(nil, function(a, b, c)
		if #out > 0 then return end
		local before = {c:getPosition()}
		box:setPosition(300, 0)
		local after = {c:getPosition()}
		out[1] = "position unchanged by a move: " .. tostring(before[1] == after[1] and before[2] == after[2])
		out[2] = "normal at 30: " .. fmt(c:getNormal())
		w:setMeter(60)
		out[3] = "normal at 60: " .. fmt(c:getNormal())
		out[4] = "friction at 60: " .. fmt(c:getFriction())
		w:setMeter(30)
		out[5] = "getPosition(1): " .. try(c.getPosition, c, 1)
		out[6] = "getNormal(1): " .. try(c.getNormal, c, 1)
		out[7] = "getVelocity(1): " .. try(c.getVelocity, c, 1)
		out[8] = "getSeparation(1): " .. try(c.getSeparation, c, 1)
		out[9] = "on a body: " .. try(c.getPosition, box)
	end)
	w:update(1 / 60)
	for _, l in ipairs(out) do print(l) end
	print("normal length", fmt(math.sqrt(select(1, kept:getNormal()) ^ 2 + select(2, kept:getNormal()) ^ 2)))
end
