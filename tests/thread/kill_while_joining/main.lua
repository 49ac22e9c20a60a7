-- A thread blocked waiting for another one is killed like one blocked in demand, and
-- threads that wait for or kill each other never hang.
require("vemo.thread")

local function code(text)
	return vemo.filesystem.newFileData(text, "code.lua")
end

local prelude = [[
	local me = vemo.thread.getThread()
	local main = vemo.thread.getThread("main")
	local function started() main:send(me:getName() .. " started", true) end
	local function after() main:send(me:getName() .. " went on", true) end
]]

-- other() in a thread's code is the thread named partner.
local function new(name, text, partner)
	local find = ("local function other() return vemo.thread.getThread(%q) end\n"):format(partner or "")
	return vemo.thread.newThread(name, code(prelude .. find .. text))
end

local function report(t)
	local name = t:getName()
	return name, vemo._curthread:receive(name .. " went on"), t:peek("error")
end

function vemo.run()
	local main = vemo._curthread

	-- main kills a thread that waits for a spinning one.
	local spinner = new("spinner", "started() while not me:peek('stop') do end after()")
	spinner:start()
	main:demand("spinner started")
	local waiter = new("waiter", "started() vemo.thread.getThread('spinner'):wait() after()")
	waiter:start()
	main:demand("waiter started")
	waiter:kill()
	print(report(waiter))
	spinner:send("stop", true)
	spinner:wait()
	print(report(spinner))

	-- A thread kills the one that waits for it.
	local waits = new("waits1", "started() other():wait() after()", "waits2")
	local kills = new("waits2", "me:demand('go') other():kill() after()", "waits1")
	kills:start()
	waits:start()
	main:demand("waits1 started")
	kills:send("go", true)
	kills:wait()
	waits:wait()
	print(report(waits))
	print(report(kills))

	-- Two threads wait for each other until main kills one of them.
	local a = new("pair1", "started() me:demand('go') other():wait() after()", "pair2")
	local b = new("pair2", "started() me:demand('go') other():wait() after()", "pair1")
	a:start()
	b:start()
	main:demand("pair1 started")
	main:demand("pair2 started")
	a:send("go", true)
	b:send("go", true)
	a:kill()
	b:wait()
	print(report(a))
	print(report(b))

	-- Two threads kill each other at the same moment, many times over.
	local ended = 0
	for round = 1, 200 do
		local x = new("mutual1", "started() me:demand('go') other():kill() after()", "mutual2")
		local y = new("mutual2", "started() me:demand('go') other():kill() after()", "mutual1")
		x:start()
		y:start()
		main:demand("mutual1 started")
		main:demand("mutual2 started")
		x:send("go", true)
		y:send("go", true)
		x:wait()
		y:wait()
		main:receive("mutual1 went on")
		main:receive("mutual2 went on")
		if not x:peek("error") and not y:peek("error") then ended = ended + 1 end
		x, y = nil, nil
		collectgarbage()
	end
	print("mutual kills ended", ended)
end
