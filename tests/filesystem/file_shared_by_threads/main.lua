-- One File written by two threads while this state closes and reopens it, and another
-- read line by line by a third thread while this state reopens and reads it: every
-- operation on a File holds its lock, so none meets a handle half closed, and every line
-- written or read is whole.
require("vemo.thread")
local fs = vemo.filesystem

local function code(text)
	return fs.newFileData(text, "code.lua")
end

local writer = code([[
	require("vemo.filesystem")
	local me, main = vemo._curthread, vemo.thread.getThread("main")
	local f = me:demand("file")
	local name = me:getName()
	local n = 0
	main:send(name, true)
	while not me:receive("stop") do
		n = n + 1
		pcall(f.write, f, ("%s %06d\n"):format(name, n))
		pcall(f.tell, f)
		pcall(f.getSize, f)
		pcall(f.eof, f)
	end
	main:send(name, n)
]])

local reader = code([[
	require("vemo.filesystem")
	local me, main = vemo._curthread, vemo.thread.getThread("main")
	local f = me:demand("file")
	local lines, broken = 0, 0
	main:send("reader", true)
	while not me:receive("stop") do
		pcall(function()
			for l in f:lines() do
				lines = lines + 1
				if l ~= "alpha" and l ~= "beta" and l ~= "gamma" then broken = broken + 1 end
			end
		end)
		pcall(f.getSize, f)
		pcall(f.tell, f)
		pcall(f.eof, f)
	end
	main:send("lines", lines)
	main:send("broken", broken)
]])

function vemo.run()
	local main = vemo._curthread
	fs.write("words.txt", string.rep("alpha\nbeta\ngamma\n", 50))
	local f, r = fs.newFile("log.txt"), fs.newFile("words.txt")
	print("open", f:open("w"), r:open("r"))

	local threads = {}
	for _, name in ipairs({"w1", "w2"}) do
		threads[name] = vemo.thread.newThread(name, writer)
		threads[name]:send("file", f)
	end
	threads.reader = vemo.thread.newThread("reader", reader)
	threads.reader:send("file", r)
	for name, t in pairs(threads) do
		t:start()
		main:demand(name)
	end

	local reopened = true
	for i = 1, 600 do
		f:close()
		reopened = f:open(i % 3 == 0 and "w" or "a") and reopened
		r:close()
		reopened = r:open("r") and reopened
		r:read()
		r:seek(0)
	end
	print("reopened every time", reopened)

	for _, t in pairs(threads) do t:send("stop", true) end
	local wrote = {}
	for _, name in ipairs({"w1", "w2"}) do
		wrote[name] = main:demand(name)
		threads[name]:wait()
	end
	local lines, broken = main:demand("lines"), main:demand("broken")
	threads.reader:wait()
	print("written", wrote.w1 > 0, wrote.w2 > 0)
	print("lines read", lines > 0, "broken", broken)
	print("closed", f:close(), r:close())

	local whole = true
	for l in fs.lines("log.txt") do
		whole = whole and l:match("^w[12] %d%d%d%d%d%d$") ~= nil
	end
	print("every line whole", whole)
end
