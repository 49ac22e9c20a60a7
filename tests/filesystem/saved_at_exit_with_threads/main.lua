-- A file open for writing and never closed is saved however the program ends while
-- threads still run: os.exit from this state, os.exit from a thread, the game's normal
-- end. A thread writes to the same File until the end; the threads start after the file
-- was opened, so that the thread module's own exit handler comes first.
require("vemo.thread")
local fs = vemo.filesystem
local case = os.getenv("CASE")

local worker = fs.newFileData([[
	require("vemo.filesystem")
	local me, main = vemo._curthread, vemo.thread.getThread("main")
	local f = me:demand("file")
	local leave = me:demand("exit")
	for n = 1, 200 do
		f:write(("thread %06d\n"):format(n))
	end
	main:send("written", true)
	if leave then
		me:demand("go")
		os.exit(0)
	end
	-- Goes on writing through the end: a write after the file was closed at exit fails.
	local n = 200
	while true do
		n = n + 1
		pcall(f.write, f, ("thread %06d\n"):format(n))
	end
]], "worker.lua")

function vemo.run()
	local main = vemo._curthread
	local f = fs.newFile(case .. ".txt")
	f:open("w")
	f:write("main 000001\n")
	local t = vemo.thread.newThread("worker", worker)
	t:send("file", f)
	t:send("exit", case == "thread_exit")
	t:start()
	local spin = vemo.thread.newThread("spin", fs.newFileData("while true do end", "spin.lua"))
	spin:start()
	main:demand("written")
	f:write("main 000002\n")
	io.stdout:flush()
	if case == "main_exit" then
		os.exit(0)
	elseif case == "thread_exit" then
		t:send("go", true)
		main:demand("never")
	end
end
