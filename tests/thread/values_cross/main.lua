-- Every kind of value crosses to a thread's state and back through the mailboxes.
require("vemo.thread")
require("vemo.image")

local function code(text)
	return vemo.filesystem.newFileData(text, "echo.lua")
end

-- Says what a value is without printing addresses; both states use it.
local describe_src = [[
	local v = ...
	local t = type(v)
	if t == "userdata" then
		local mt = getmetatable(v)
		if mt and mt.__tostring then return "userdata " .. tostring(v) end
		return "userdata"
	elseif t == "number" and v ~= v then
		return "number nan"
	elseif t == "string" then
		return "string " .. string.format("%q", v)
	end
	return t .. " " .. tostring(v)
]]
local describe = loadstring(describe_src)

-- The thread describes what it got and sends it straight back.
local echo = [[
	local me, main = vemo._curthread, vemo.thread.getThread("main")
	local describe = loadstring(me:receive("describe"))
	for i = 1, me:receive("n") do
		local v = me:receive("v" .. i)
		main:send("d" .. i, describe(v))
		main:send("v" .. i, v)
	end
	main:send("done", true)
]]

function vemo.run()
	local main = vemo._curthread
	local file = vemo.filesystem.newFileData("some bytes", "bytes.txt")
	local pointer = file:getPointer()
	local values = {
		true, false, 42, -1.5, 1e300, 1 / 0, 0 / 0, "text", "", "a\0b", "10", "0x10", " 7 ", "1e2",
		pointer, file, vemo._star_png, vemo._modules.thread,
	}

	local t = vemo.thread.newThread("echo", code(echo))
	t:send("describe", describe_src)
	t:send("n", #values)
	for i, v in ipairs(values) do t:send("v" .. i, v) end
	t:start()
	main:demand("done")
	t:wait()

	for i, v in ipairs(values) do
		local back = main:receive("v" .. i)
		print(i, describe(v), "| there: " .. main:receive("d" .. i), "| back: " .. describe(back))
	end

	-- Pointers and objects come back as the very same ones.
	local same = {}
	for i = 1, #values do
		t:send("x", values[i])
		same[i] = t:receive("x")
	end
	print("pointer", rawequal(same[15], pointer))
	print("file", same[16]:getPointer() == pointer, same[16]:getSize(), same[16]:type())
	-- A resource travels without a type name it could be known by, yet is still a Data.
	local img = vemo.image.newImageData(same[17])
	print("resource", img:getWidth(), img:getHeight())

	-- Values that have no form outside their state.
	local refused = {
		{"nil", nil}, {"table", {}}, {"function", print}, {"coroutine", coroutine.create(function() end)},
		{"io file", io.stdout}, {"foreign userdata", newproxy(true)},
	}
	for _, case in ipairs(refused) do
		print("refused", case[1], pcall(t.send, t, "x", case[2]))
	end
	print("refused nothing", pcall(t.send, t, "x"))
	print("left", t:receive("x"))
end
