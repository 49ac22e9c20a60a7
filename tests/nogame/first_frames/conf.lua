-- The scene's first frames as the main loop runs them, each frame 1/8 s long: what is drawn
-- where and in which order, then a pushed "q" ends it.
local spy = dofile(arg[1] .. "/../spy.lua")
spy.delta = 0.125

local kinds = { knoll01 = "near hill", knoll02 = "near hill", knoll03 = "far hill", knoll04 = "far hill" }

function spy.loaded()
	print("cursor visible: " .. tostring(vemo.mouse.isVisible()))
end

-- Pictures of the background in drawing order, runs of one kind counted.
local function runs(calls)
	local out, last, count = {}, nil, 0
	for _, c in ipairs(calls) do
		if c[1] == "draw" then
			local kind = kinds[spy.fmt(c[2])] or spy.fmt(c[2])
			if kind == last then
				count = count + 1
			else
				if last then out[#out + 1] = last .. " x" .. count end
				last, count = kind, 1
			end
		end
	end
	if last then out[#out + 1] = last .. " x" .. count end
	return table.concat(out, ", ")
end

-- Each scrolling picture is drawn between setColor(255, 255, 255, alpha) and
-- setColor(255, 255, 255, 255); stars get an alpha of 101 to 255, the rest 255.
local function colours(calls)
	for i, c in ipairs(calls) do
		if c[1] == "draw" then
			local before, after = calls[i - 1], calls[i + 1]
			local name = spy.fmt(c[2])
			local low = name == "star" and 101 or 255
			if not (before and before[1] == "setColor" and before[2] == 255 and before[3] == 255
					and before[4] == 255 and before[5] >= low and before[5] <= 255
					and after and spy.line(after) == "setColor 255 255 255 255") then
				return "wrong colour around " .. spy.line(c)
			end
		end
	end
	return "as expected"
end

-- Where a track link's top-left corner may be: on the loop round (33, 168) and (127.25, 168).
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
	return d < 1e-6
end

function spy.drawn(frame, calls)
	local p = spy.parts(calls)
	print("frame " .. frame .. " (update slept " .. table.concat(spy.sleeps, ", ") .. " ms)")
	print("  background: " .. runs(p.background))
	print("  background colours: " .. colours(p.background))
	for _, c in ipairs(p.ground) do
		print("  " .. spy.line(c))
	end
	for _, c in ipairs(p.text) do
		print("  " .. (spy.line(c):gsub("^print fps: %d+ ", "print fps: N ")))
	end
	local teeth, atOrigin, placed, first, last = 0, 0, 0, nil, nil
	for _, c in ipairs(p.foreground) do
		if spy.fmt(c[2]) == "belt_tooth" then
			teeth = teeth + 1
			first = first or c
			last = c
			if c[3] == 0 and c[4] == 0 then
				atOrigin = atOrigin + 1
			elseif onLoop(c[3], c[4]) then
				placed = placed + 1
			end
		else
			if teeth > 0 then
				print(string.format("  belt_tooth x%d: %d at (0, 0), %d on the loop; first at %s %s, last at %s %s",
					teeth, atOrigin, placed, spy.fmt(first[3]), spy.fmt(first[4]), spy.fmt(last[3]), spy.fmt(last[4])))
				teeth = 0
			end
			print("  " .. spy.line(c))
		end
	end
	if frame == 3 then
		vemo.event.push("q")
	end
end
