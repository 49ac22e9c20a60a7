-- Counts, sizes and times that the networking library would take unchecked are refused or
-- made safe; every count and size it handles itself gives its own result.
local socket = require("socket")

-- The same text on every platform for the values that print differently.
local function name(v)
	if v ~= v then return "nan" end
	return tostring(v)
end

local function show(ok, ...)
	if not ok then return "error: " .. tostring((...)):gsub("^[^:]*:%d+: ", "") end
	local out = {}
	for i = 1, select("#", ...) do
		local v = select(i, ...)
		out[i] = type(v) == "string" and ("%q"):format(#v > 12 and ("%d bytes"):format(#v) or v) or tostring(v)
	end
	return "[" .. table.concat(out, " ") .. "]"
end

function vemo.run()
	-- skip(n, ...) hands back the values after the first n of the others.
	local counts = {0, 1, 2, 3, 4, 1.7, "1", -1, -1.9, 2^31 - 1, 2^31 + 5, 1e300, math.huge,
		-2, -100000, -2^40, -math.huge, 0 / 0, "x"}
	for _, n in ipairs(counts) do
		print("skip", name(n), show(pcall(socket.skip, n, "a", "b", "c")))
	end
	print("skip none", show(pcall(socket.skip)))

	-- sleep takes any time but NaN, which would have it retry for ever.
	for _, t in ipairs({0, 0.001, -1, -math.huge, "0", 0 / 0}) do
		print("sleep", name(t), show(pcall(socket.sleep, t)))
	end
	print("sleep none", show(pcall(socket.sleep)))

	-- A receiver and a sender on the loopback address; every datagram is 9000 bytes, more
	-- than the library receives by default.
	local rx = assert(socket.udp())
	assert(rx:setsockname("127.0.0.1", 0))
	rx:settimeout(2)
	local ip, port = rx:getsockname()
	local tx = assert(socket.udp())
	assert(tx:setpeername(ip, port))
	local payload = ("0123456789"):rep(900)

	local sizes = {"default", 0, 5, 5.9, "7", -0.5, 8192, 9000, 65535, 70000, 2^53, 1e15, math.huge,
		-1, -4, -math.huge, 0 / 0, "x"}
	for _, method in ipairs({"receive", "receivefrom"}) do
		for _, n in ipairs(sizes) do
			tx:send(payload)
			local ok, data, a, b
			if n == "default" then
				ok, data, a, b = pcall(rx[method], rx)
			else
				ok, data, a, b = pcall(rx[method], rx, n)
			end
			local got
			if ok and type(data) == "string" then
				got = ("%d bytes%s"):format(#data, data == payload:sub(1, #data) and "" or " (wrong)")
				if method == "receivefrom" then
					got = got .. (a == "127.0.0.1" and tostring(b) == tostring(select(2, tx:getsockname())) and " from the sender" or " from elsewhere")
				end
			elseif ok then
				got = show(true, data, a, b)
			else
				got = show(false, data)
				rx:receive() -- the datagram that was sent for this case
			end
			print(method, name(n), got)
		end
	end

	-- A connected socket has its own class with the same methods.
	assert(rx:setpeername(tx:getsockname()))
	tx:send("hello")
	print("connected", show(pcall(rx.receive, rx, 1e15)))
	tx:send("hello")
	print("connected", show(pcall(rx.receive, rx, -4)))
	print("connected", show(pcall(rx.receive, rx, 3)))

	rx:close()
	tx:close()
end
