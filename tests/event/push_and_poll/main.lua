-- What push accepts, what comes back from the queue through poll and wait (mouse fields
-- go in as button, x, y and come out as x, y, button), and push's argument errors.
local function show(...)
	local t = {}
	for i = 1, select("#", ...) do t[#t + 1] = tostring((select(i, ...))) end
	return table.concat(t, " ")
end

local function drain()
	local got = {}
	for e, a, b, c in vemo.event.poll() do got[#got + 1] = "[" .. show(e, a, b, c) .. "]" end
	return table.concat(got, " ")
end

function vemo.load()
	drain() -- whatever opening the window queued

	local cases = {
		{"kp", "a"},
		{"kp", "a", 97},
		{"kp", "a", 65601},
		{"kp", "return", -1},
		{"kp", 5, 53},
		{"kr", "kpenter", 13},
		{"mp", "l", 10, 20},
		{"mr", "x2", 70000, 5},
		{"mp", "wu", 65535, 65536},
		{"jp", 0, 3},
		{"jr", 300, 2},
		{"jp", 1, 257},
		{"f"},
		{"f", false},
		{"f", true},
		{"f", 0},
		{"q"},
		{"mp", "middle", 1, 2},
		{"mp", "x3"},
		{"kp", "esc"},
		{"KP", "a"},
		{"Q"},
		{"quit"},
		{"kpr", "a"},
	}
	for _, args in ipairs(cases) do
		local pushed = vemo.event.push(unpack(args))
		print("push(" .. show(unpack(args)) .. "): " .. tostring(pushed) .. " -> " .. drain())
	end

	local it = vemo.event.poll()
	print("empty queue: " .. select("#", it()) .. " values, iterator " .. type(it))
	vemo.event.push("f", true)
	print("iterator ignores its arguments: " .. show(it(1, 2, 3)))
	print("pump: " .. select("#", vemo.event.pump()) .. " values")

	vemo.event.push("kp", "escape", 27)
	print("wait: " .. show(vemo.event.wait()))
	vemo.event.push("mr", "r", 3, 4)
	print("wait: " .. show(vemo.event.wait()))

	local push = vemo.event.push
	local errors = {
		{"()", function() push() end},
		{"(nil, 'a')", function() push(nil, "a") end},
		{"({})", function() push({}) end},
		{"('kp')", function() push("kp") end},
		{"('kr', false)", function() push("kr", false) end},
		{"('kp', 'a', 'x')", function() push("kp", "a", "x") end},
		{"('mp', 'm')", function() push("mp", "m") end},
		{"('mr', 'm', 1)", function() push("mr", "m", 1) end},
		{"('mp', 'm', 'x', 1)", function() push("mp", "m", "x", 1) end},
		{"('jp')", function() push("jp") end},
		{"('jr', 1)", function() push("jr", 1) end},
	}
	for _, case in ipairs(errors) do
		local ok, err = pcall(case[2])
		-- The error's position depends on how the game was loaded: leave it out.
		print("push" .. case[1] .. ": " .. (ok and "no error" or (err:gsub("^.-:%d+: ", ""))))
	end
	print("left on the queue: [" .. drain() .. "]")

	vemo.event.push("q")
end
