require("vemo.physics")
local P = vemo.physics

-- fmt: numbers to three decimals; try: "ok" or the error message.
local fmt, try = dofile(arg[1] .. "/../report.lua")

-- Stepping a world and reading its bodies makes no Lua garbage; contact callbacks do
-- (one Contact per point), and all of it can be collected again.
function vemo.run()
	local w = P.newWorld(-1000, -1000, 1000, 1000, 0, 300, false)
	local ground = P.newBody(w, 0, 200)
	local shapes = {P.newRectangleShape(ground, 800, 20)}
	local bodies = {}
	for i = 1, 40 do
		local b = P.newBody(w, (i % 10) * 25 - 125, math.floor(i / 10) * 25)
		shapes[#shapes + 1] = P.newCircleShape(b, 10)
		b:setMassFromShapes()
		bodies[i] = b
	end
	for i = 1, 30 do w:update(1 / 60) end

	local function run(frames)
		collectgarbage()
		collectgarbage("stop")
		local before = collectgarbage("count")
		for f = 1, frames do
			w:update(1 / 60)
			for _, b in ipairs(bodies) do
				local x, y = b:getPosition()
			end
		end
		local grown = collectgarbage("count") - before
		collectgarbage("restart")
		return grown
	end

	print("without callbacks, KB grown", run(200))
	local n = 0
	w:setCallbacks(function() n = n + 1 end, function() n = n + 1 end, function() n = n + 1 end)
	local grown = run(50)
	print("with callbacks, garbage made", grown > 0, "events", n > 0)
	w:setCallbacks(nil, nil, nil)
	collectgarbage()
	collectgarbage()
	local base = collectgarbage("count")
	print("without callbacks again, KB grown", run(200))
	print("collected back", collectgarbage("count") - base < 1)
end
