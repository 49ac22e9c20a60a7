require("vemo.physics")
local P = vemo.physics

-- fmt: numbers to three decimals; try: "ok" or the error message.
local fmt, try, touching = dofile(arg[1] .. "/../report.lua")

local function scene() return unpack(touching()) end

-- A shape lives as long as its proxy: every shape made only for its effect is kept.
local held = {}
local function keep(s)
	held[#held + 1] = s
	return s
end

function vemo.run()
	-- An error in a callback leaves update; what was delivered is not delivered again.
	do
		local w = scene()
		local calls, removes = 0, 0
		w:setCallbacks(function() calls = calls + 1 error("boom", 0) end, nil, function() removes = removes + 1 end)
		print("erroring update", try(w.update, w, 1 / 60), "calls", calls)
		w:setCallbacks(function() calls = calls + 1 end)
		w:update(1 / 60)
		print("next update, add calls in all", calls)
		local t = {}
		w:setCallbacks(nil, function() error(t) end)
		local ok, err = pcall(w.update, w, 1 / 60)
		print("a table as error", ok, err == t)
	end

	-- update from inside a callback is refused; bodies and shapes can be made there.
	do
		local w = scene()
		local msg, made
		w:setCallbacks(function()
			msg = try(w.update, w, 1 / 60)
			if not made then
				made = P.newBody(w, 500, 500, 1, 1)
				keep(P.newCircleShape(made, 5))
			end
		end)
		w:update(1 / 60)
		print("update in a callback", msg)
		print("made in a callback", made:isDynamic(), w:getBodyCount())
	end

	-- A callback that destroys the other shape: its remove events come in the same
	-- update, with the destroyed shape's value.
	do
		local w, ground, gs, box, bs = scene()
		local log = {}
		w:setCallbacks(function(a, b)
			log[#log + 1] = "add " .. tostring(a) .. " " .. tostring(b)
			if bs then bs:destroy() bs = nil box:destroy() collectgarbage() end
		end, nil, function(a, b) log[#log + 1] = "remove " .. tostring(a) .. " " .. tostring(b) end)
		w:update(1 / 60)
		print("destroy in a callback: " .. table.concat(log, ", "))
		print("bodies left", w:getBodyCount())
		print("destroyed body", try(box.getX, box))
	end

	-- Clearing its own callback stops the delivery; the rest is dropped.
	do
		local w = scene()
		local calls = 0
		local function f()
			calls = calls + 1
			w:setCallbacks(nil)
		end
		w:setCallbacks(f)
		w:update(1 / 60)
		print("cleared during delivery, calls", calls)
		w:setCallbacks(f)
		w:update(1 / 60)
		print("set again, calls", calls)
	end

	-- A contact kept by the game outlives its world.
	do
		local w, ground, gs, box, bs = scene()
		local kept
		w:setCallbacks(function(a, b, c) kept = c end)
		w:update(1 / 60)
		w, ground, gs, box, bs = nil
		collectgarbage()
		collectgarbage()
		print("kept contact after its world", fmt(kept:getNormal()), fmt(kept:getFriction()))
	end

	-- A world dropped with contacts still buffered goes away with them.
	do
		local w, ground, gs, box, bs = scene()
		w:setCallbacks(nil, nil, function() end)
		w:update(1 / 60)
		bs:destroy()
		gs:destroy()
		w, ground, gs, box, bs = nil
		collectgarbage()
		collectgarbage()
		print("world with buffered contacts dropped")
	end

	-- Using objects whose owner is gone.
	do
		local w, ground, gs, box, bs = scene()
		bs:destroy()
		print("destroyed shape", try(bs.getFriction, bs))
		print("destroy again", try(bs.destroy, bs))
		box:destroy()
		print("destroyed body", try(box.getMass, box))
		print("shape on destroyed body", try(P.newCircleShape, box, 5))
		print("body destroy on a shape", try(box.destroy, gs))
		w = nil
		collectgarbage()
		print("ground shape after its world proxy went", fmt(gs:getFriction()), fmt(ground:getY()))
	end
	-- A callback that lets go of everything, the world's own proxy included (its __gc
	-- called by hand): the world lasts until the update is over.
	do
		local w = P.newWorld(-1000, -1000, 1000, 1000, 0, 300)
		local ground = P.newBody(w, 0, 100)
		local gs = P.newRectangleShape(ground, 400, 20)
		local bodies, shapes = {}, {}
		for i = 1, 5 do
			bodies[i] = P.newBody(w, -150 + 50 * i, 80)
			shapes[i] = P.newRectangleShape(bodies[i], 20, 20)
			bodies[i]:setMassFromShapes()
		end
		local adds, removes = 0, 0
		w:setCallbacks(function()
			adds = adds + 1
			if adds == 1 then
				for i = 1, 5 do shapes[i]:destroy() bodies[i]:destroy() end
				gs:destroy()
				ground:destroy()
				getmetatable(w).__gc(w)
			end
			collectgarbage()
		end, nil, function() removes = removes + 1 collectgarbage() end)
		print("world dropped in a callback", try(w.update, w, 1 / 60), "adds", adds, "removes", removes)
		print("and after", try(w.update, w, 1 / 60))
	end
	print("alive")
end
