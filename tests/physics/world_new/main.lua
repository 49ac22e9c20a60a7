require("vemo.physics")
local P = vemo.physics

-- fmt: numbers to three decimals; try: "ok" or the error message.
local fmt, try = dofile(arg[1] .. "/../report.lua")

function vemo.run()
	-- The forms of newWorld.
	local w = P.newWorld(100, 50)
	print("2 args", w:getBodyCount(), w:getJointCount(), w:getMeter(), fmt(w:getGravity()), w:isAllowSleep())
	print("callbacks", w:getCallbacks())
	print("callbacks with extra", w.getCallbacks(w, "a", "b"))
	local w6 = P.newWorld(0, 0, 10, 10, 0, 300)
	print("6 args", w6:getMeter(), fmt(w6:getGravity()), w6:isAllowSleep())
	for _, sleep in ipairs({"nil", "false", "true", "5"}) do
		local v = ({["nil"] = nil, ["false"] = false, ["true"] = true, ["5"] = 5})[sleep]
		print("7 args sleep " .. sleep, P.newWorld(0, 0, 10, 10, 0, 0, v):isAllowSleep(),
			"8 args", P.newWorld(0, 0, 10, 10, 0, 0, v, 30):isAllowSleep())
	end
	local w8 = P.newWorld(0, 0, 10, 10, 0, 9.8, true, 60.9)
	print("8 args meter", w8:getMeter(), fmt(w8:getGravity()))
	print("zero-size box", try(P.newWorld, 0, 0, 0, 0, 0, 0))

	-- Counts and boxes that fail.
	for _, n in ipairs({0, 1, 3, 4, 5, 9}) do
		local args = {}
		for i = 1, n do args[i] = 1 end
		print(n .. " args", try(P.newWorld, unpack(args, 1, n)))
	end
	print("inverted x", try(P.newWorld, 10, 0, 0, 10, 0, 0))
	print("inverted y", try(P.newWorld, 0, 10, 10, 0, 0, 0))
	print("negative half-extent", try(P.newWorld, -5, 5))
	print("string", try(P.newWorld, "x", 5))
	print("nan", try(P.newWorld, 0 / 0, 5))
	print("inf gravity", try(P.newWorld, 0, 0, 10, 10, 0, math.huge))
	print("meter 0", try(P.newWorld, 0, 0, 10, 10, 0, 0, true, 0))
	print("meter 0.5", try(P.newWorld, 0, 0, 10, 10, 0, 0, true, 0.5))
	print("meter 1", try(P.newWorld, 0, 0, 10, 10, 0, 0, true, 1))

	-- Gravity in pixels, stored in metres.
	w:setGravity(0, 300)
	print("gravity", fmt(w:getGravity()))
	w:setMeter(60)
	print("gravity at meter 60", fmt(w:getGravity()))
	w:setMeter(30)

	-- Sleep flag.
	w:setAllowSleep(false)
	print("allow sleep false", w:isAllowSleep())
	w:setAllowSleep(1)
	print("allow sleep 1", w:isAllowSleep())
	w:setAllowSleep()
	print("allow sleep none", w:isAllowSleep())

	-- The meter.
	print("setMeter 0", try(w.setMeter, w, 0))
	print("setMeter -30", try(w.setMeter, w, -30))
	print("setMeter nan", try(w.setMeter, w, 0 / 0))
	w:setMeter(45.9)
	print("setMeter 45.9", w:getMeter())

	-- A change of meter converts nothing already stored.
	local m = P.newWorld(-1000, -1000, 1000, 1000, 0, 0)
	local b1 = P.newBody(m, 30, 30)
	m:setMeter(60)
	local b2 = P.newBody(m, 30, 30)
	print("old body", fmt(b1:getPosition()), "new body", fmt(b2:getPosition()))
	m:setMeter(30)
	print("new body at meter 30", fmt(b2:getPosition()))
	print("bodies", m:getBodyCount())

	-- Methods check their world.
	print("update on a body", try(w.update, b1, 1))
	print("update on nil", try(w.update, nil, 1))
	print("update nan", try(w.update, w, 0 / 0))
	print("update with a string", try(w.update, w, "x"))
end
