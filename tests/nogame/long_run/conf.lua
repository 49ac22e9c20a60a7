-- Three hundred frames of steps from nothing to many cycles long, without the scene's sleeps:
-- every frame draws the same pictures in the same order, each scrolling picture stays on its
-- path, the links stay on their loop once placed, the wheels turn a quarter turn a second and
-- the bubble bobs by 5 pixels at most. Then steps without a real length must not hang it.
local spy = dofile(arg[1] .. "/../spy.lua")
spy.nosleep = true
spy.delta = { 0.016, 0.001, 0, 0.25, 0.031, 3, 0.016, 45, 0.5, 0.1 }

local FRAMES = 300
local eps = 1e-6
local order, faults, count, dts = nil, {}, 0, {}
local lastAngle

local function fault(frame, text)
	count = count + 1
	if #faults < 10 then
		faults[#faults + 1] = "frame " .. frame .. ": " .. text
	end
end

-- Start x, start y and the end of each kind's path.
local paths = {
	tree01 = { x0 = 320, x1 = 640, y0 = 10, y1 = 26, tx = -200, dy = 0 },
	knoll01 = { x0 = 320, x1 = 640, y0 = 0, y1 = 40, tx = -200, dy = 0 },
	knoll02 = { x0 = 320, x1 = 640, y0 = 0, y1 = 40, tx = -200, dy = 0 },
	knoll03 = { x0 = 320, x1 = 640, y0 = -20, y1 = 60, tx = -200, dy = 0 },
	knoll04 = { x0 = 320, x1 = 640, y0 = -20, y1 = 60, tx = -200, dy = 0 },
	star = { x0 = 120, x1 = 440, y0 = -80, y1 = 40, tx = -50, dy = 160 },
}

local function onPath(c)
	local p = paths[spy.fmt(c[2])]
	local x, y, r = c[3], c[4], c[5]
	if not p or c[6] ~= 1 or c[7] ~= 1 then
		return false
	end
	-- Along x the phase runs from 0 to 1; y and the turn follow the same phase.
	if x < p.tx - eps or x > p.x1 + eps then
		return false
	end
	if p.dy == 0 then
		return y >= p.y0 and y <= p.y1 and r == 0
	end
	return y >= p.y0 - eps and y <= p.y1 + p.dy + eps and r >= 0 and r <= 5 * math.pi + eps
end

local function onLoop(x, y)
	local w = 30 * math.pi
	local d
	if x < 33 then
		d = math.abs(math.sqrt((x - 33) ^ 2 + (y - 168) ^ 2) - 30)
	elseif x > 33 + w then
		d = math.abs(math.sqrt((x - 33 - w) ^ 2 + (y - 168) ^ 2) - 30)
	else
		d = math.min(math.abs(y - 138), math.abs(y - 198))
	end
	return d < eps
end

local update = vemo.update
function vemo.update(dt)
	dts[spy.frame + 1] = dt
	update(dt)
end

function spy.drawn(frame, calls)
	local p = spy.parts(calls)
	local names = {}
	for _, c in ipairs(p.background) do
		if c[1] == "draw" then
			names[#names + 1] = (spy.fmt(c[2]):gsub("knoll0[34]", "far"):gsub("knoll0[12]", "near"))
			if not onPath(c) then
				fault(frame, "off its path: " .. spy.line(c))
			end
		end
	end
	names = table.concat(names, " ")
	order = order or names
	if names ~= order then
		fault(frame, "background drawn differently")
	end
	local wheels, bubbleY = 0, nil
	for _, c in ipairs(p.foreground) do
		local name = spy.fmt(c[2])
		if name == "belt_tooth" then
			if frame >= 3 and not onLoop(c[3], c[4]) then
				fault(frame, "link off the loop: " .. spy.line(c))
			end
		elseif name:match("^wheel_") then
			wheels = wheels + 1
			local expected = { "wheel_0 40 175", "wheel_6 89 175", "wheel_2 138 175" }
			if spy.line({ n = 3, name, c[3], c[4] }) ~= expected[wheels] then
				fault(frame, "wheel misplaced: " .. spy.line(c))
			end
			if wheels == 1 then
				if lastAngle and math.abs(c[5] - lastAngle - dts[frame] * math.pi / 2) > 1e-6 then
					fault(frame, "wheels turned by " .. (c[5] - lastAngle) .. " in " .. dts[frame] .. " s")
				end
				lastAngle = c[5]
			end
		elseif name == "bubble" then
			bubbleY = c[4]
			if c[3] ~= 90 or c[4] < -55 - eps or c[4] > -45 + eps then
				fault(frame, "bubble off: " .. spy.line(c))
			end
		elseif name == "vemo" then
			if c[3] ~= 98 or math.abs(c[4] - bubbleY - 95) > eps then
				fault(frame, "logo off the bubble: " .. spy.line(c))
			end
		end
	end
	if frame == FRAMES then
		vemo.event.push("q")
	end
end

local run = vemo.run
function vemo.run()
	run()
	print(spy.frame .. " frames")
	print("background order: " .. (order:gsub("star star .* star", "star x40")))
	print("faults: " .. count)
	for _, f in ipairs(faults) do
		print("  " .. f)
	end
	for _, dt in ipairs({ 1e12, math.huge, 0 / 0, -1 }) do
		vemo.update(dt)
		vemo.draw()
	end
	print("steps of 1e12 s, infinite, undefined and negative: done")
end
