-- Threads are made, started, waited for, restarted, listed and forgotten.
require("vemo.thread")

local function code(text)
	return vemo.filesystem.newFileData(text, "code.lua")
end

local function names()
	local list = {}
	for name, t in pairs(vemo.thread.getThreads()) do
		list[#list + 1] = name .. "=" .. t:getName()
	end
	table.sort(list)
	return table.concat(list, " ")
end

function vemo.run()
	local main = vemo._curthread
	print("main", main:getName(), vemo.thread.getThread():getName(), vemo.thread.getThread("main"):getName())
	print("threads", names())

	-- A thread's state is built like the main one, with its own thread object.
	local probe = vemo.thread.newThread("probe", code([[
		local main = vemo.thread.getThread("main")
		main:send("probe", table.concat({
			vemo._curthread:getName(), vemo.thread.getThread():getName(), tostring(vemo._exe),
			vemo._version_string, type(vemo._vera_ttf), type(string.format), type(io.write),
			type(debug.traceback), type(package.preload["vemo.graphics"]), type(vemo.filesystem),
		}, " "))
	]]))
	probe:start()
	print("probe", main:demand("probe"))
	probe:wait()

	-- One body at a time: a second start while one is held does nothing, until wait.
	local counter = vemo.thread.newThread("counter", code([[
		vemo.thread.getThread("main"):send("ran", (vemo.thread.getThread("main"):peek("ran") or 0) + 1)
	]]))
	counter:start()
	counter:start()
	counter:wait()
	print("runs", main:peek("ran"))
	counter:start()
	counter:start()
	counter:wait()
	counter:wait()
	print("runs", main:peek("ran"))
	counter:start()
	counter:wait()
	print("runs", main:peek("ran"))

	-- Names are unique while their thread object lives.
	print("duplicate", vemo.thread.newThread("counter", code("")))
	print("threads", names())
	print("same object", vemo.thread.getThread("counter"):getName(), vemo.thread.getThread("nobody"))

	-- "main" has no code: start, wait and kill do nothing.
	main:start()
	main:wait()
	main:kill()
	print("main untouched", main:getName(), main:peek("ran"))

	-- Once nothing holds a thread object, its name is free again.
	probe, counter = nil, nil
	collectgarbage()
	collectgarbage()
	print("forgotten", vemo.thread.getThread("probe"), vemo.thread.getThread("counter"), names())
	local again = vemo.thread.newThread("probe", code("vemo.thread.getThread('main'):send('again', true)"))
	again:start()
	print("reused", main:demand("again"))
	again:wait()

	-- Code from a game file, by name; an idle thread that is never started.
	local w = vemo.thread.newThread("worker", "worker.lua")
	w:start()
	print("file", main:demand("worker"))
	w:wait()
	local idle = vemo.thread.newThread("idle", code("error('never runs')"))
	print("idle", idle:peek("error"))

	-- Code that is no Data or file.
	print("missing file", pcall(vemo.thread.newThread, "x", "nothing.lua"))
	print("table", pcall(vemo.thread.newThread, "x", {}))
	print("nothing", pcall(vemo.thread.newThread, "x"))
	print("image", pcall(vemo.thread.newThread, "x", vemo._modules.thread))
	print("no name", pcall(vemo.thread.newThread, nil, code("")))
	print("threads", names())
end
