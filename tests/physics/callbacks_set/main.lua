require("vemo.physics")
local P = vemo.physics

-- fmt: numbers to three decimals; try: "ok" or the error message.
local fmt, try = dofile(arg[1] .. "/../report.lua")

local function names(w, known)
	local r = {}
	for i = 1, 4 do
		local fn = select(i, w:getCallbacks())
		r[i] = known[fn] or tostring(fn)
	end
	return table.concat(r, " ")
end

function vemo.run()
	local w = P.newWorld(100, 100)
	local f, g, h, k = function() end, function() end, function() end, function() end
	local known = {[f] = "f", [g] = "g", [h] = "h", [k] = "k"}

	w:setCallbacks(f)
	print("f", names(w, known))
	w:setCallbacks(nil, g)
	print("nil, g", names(w, known))
	w:setCallbacks(f, g, h, k)
	print("f, g, h, k", names(w, known))
	w:setCallbacks(5)
	print("5", names(w, known))
	w:setCallbacks(f, "x", {})
	print("f, x, {}", names(w, known))
	print("none", try(w.setCallbacks, w))
	print("five", try(w.setCallbacks, w, f, f, f, f, f))

	-- Replaced functions are not kept alive by the world.
	local weak = setmetatable({}, {__mode = "k"})
	for i = 1, 50 do
		local fn = function() return i end
		weak[fn] = true
		w:setCallbacks(fn, fn, fn, fn)
	end
	w:setCallbacks(nil, nil, nil, nil)
	collectgarbage()
	collectgarbage()
	local left = 0
	for _ in pairs(weak) do left = left + 1 end
	print("replaced functions still alive", left)

	-- A function set from a coroutine outlives the coroutine.
	local co = coroutine.create(function() w:setCallbacks(function() return "from co" end) end)
	coroutine.resume(co)
	co = nil
	collectgarbage()
	collectgarbage()
	print("set in a coroutine", (w:getCallbacks())())
	w:setCallbacks(nil)
	collectgarbage()
	print("cleared", w:getCallbacks())
end
