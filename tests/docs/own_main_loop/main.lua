-- A game may replace the main loop: this one steps its world in fixed steps of 1/100 s,
-- however long a frame took, and ends after 30 steps.
local steps = 0

local function update(dt)
	steps = steps + 1
	if steps == 30 then
		vemo.event.push("q")
	end
end

function vemo.run()
	local pending = 0
	while true do
		vemo.timer.step()
		pending = pending + vemo.timer.getDelta()
		-- At most 5 steps a frame, so that a long stall does not snowball.
		local n = 0
		while pending >= 0.01 and n < 5 do
			update(0.01)
			pending = pending - 0.01
			n = n + 1
		end
		vemo.graphics.clear()
		vemo.graphics.rectangle("fill", steps, 10, 10, 10)
		for e, a, b, c in vemo.event.poll() do
			if e == "q" then
				print("stopped after " .. steps .. " steps")
				return
			end
			vemo.handlers[e](a, b, c)
		end
		vemo.timer.sleep(1)
		vemo.graphics.present()
	end
end
