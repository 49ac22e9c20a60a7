-- Drives an example game in the tests: at the frames the input table names it pushes
-- events or calls functions, then asks the game to quit; an error ends the run at once
-- (printed, without the error screen's wait for a key).
--   input = {frames = 300, {10, "kp", "up", 0}, {20, function() ... end}, ...}
local script = {}

function script.run(input)
	local update = vemo.update
	local frame = 0
	vemo.update = function(dt)
		frame = frame + 1
		for _, step in ipairs(input) do
			if step[1] == frame then
				if type(step[2]) == "function" then
					step[2]()
				else
					vemo.event.push(unpack(step, 2))
				end
			end
		end
		if frame == input.frames then
			vemo.event.push("q")
		end
		if update then
			update(dt)
		end
	end

	local quit = vemo.quit
	vemo.quit = function()
		local cancel = quit and quit()
		if not cancel then
			print("ended after " .. frame .. " frames")
		end
		return cancel
	end

	vemo.errhand = function(msg)
		print("Error: " .. tostring(msg))
	end
end

return script
