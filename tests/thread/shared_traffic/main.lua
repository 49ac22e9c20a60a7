-- Several states use one mailbox at once, pass objects around and collect them in every
-- state, while threads come and go in the registry.
require("vemo.thread")

local function code(text)
	return vemo.filesystem.newFileData(text, "code.lua")
end

local WORKERS, ROUNDS = 3, 200

local worker = [[
	local me, main = vemo._curthread, vemo.thread.getThread("main")
	local hub = vemo.thread.getThread("hub")
	local id = me:getName()
	local seen = 0
	for i = 1, ]] .. ROUNDS .. [[ do
		-- The object under "obj" is replaced by main while the workers look at it.
		local obj = hub:peek("obj")
		if obj then
			seen = seen + 1
			hub:send(id, obj)
		end
		hub:send("count " .. id, i)
		-- Look-ups of thread objects that main keeps making and dropping.
		local latest = hub:peek("latest")
		local short = latest and vemo.thread.getThread(latest)
		if short then short:getName() end
		if i % 8 == 0 then
			for name, t in pairs(vemo.thread.getThreads()) do t:getName() end
			collectgarbage()
		end
	end
	main:send("done " .. id, seen >= 0)
]]

function vemo.run()
	local main = vemo._curthread
	local hub = vemo.thread.newThread("hub", code("return"))
	hub:send("obj", vemo.filesystem.newFileData("first", "obj"))

	local workers = {}
	for i = 1, WORKERS do
		workers[i] = vemo.thread.newThread("worker" .. i, code(worker))
		workers[i]:start()
	end

	local taken = 0
	for i = 1, ROUNDS do
		hub:send("obj", vemo.filesystem.newFileData("object " .. i, "obj"))
		for w = 1, WORKERS do
			if hub:receive("worker" .. w) then taken = taken + 1 end
		end
		-- Short-lived threads: made, sometimes started, dropped.
		local t = vemo.thread.newThread("short" .. i, code("local x = 1"))
		hub:send("latest", "short" .. i)
		if i % 4 == 0 then t:start() end
		t = nil
		if i % 8 == 0 then collectgarbage() end
	end

	for i = 1, WORKERS do
		print("worker" .. i, main:demand("done worker" .. i), hub:receive("count worker" .. i))
		workers[i]:wait()
	end
	print("objects taken", taken >= 0)
	hub:receive("obj")
	collectgarbage()
end
