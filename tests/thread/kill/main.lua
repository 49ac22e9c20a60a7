-- kill ends a thread's code wherever it is: spinning, protected, waiting, or on itself.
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

local cases = {
	{"spin", "started() while true do end"},
	{"protected spin", "started() while true do pcall(function() while true do end end) end after()"},
	{"coroutine spin", "started() coroutine.wrap(function() while true do end end)() after()"},
	-- Nothing after the kill may print either.
	{"resumed spin", "started() coroutine.resume(coroutine.create(function() while true do end end)) for i = 1, 10 do print('resumer went on') end"},
	{"handled spin", "started() xpcall(function() while true do end end, debug.traceback) after()"},
	{"own demand", "started() me:demand('never') after()"},
	{"main's demand", "started() main:demand('never') after()"},
	-- These end on their own: main only waits for them.
	{"kills itself", "started() me:kill() after()", true},
	{"kills itself protected", "started() pcall(me.kill, me) after()", true},
	{"kills itself by name", "started() vemo.thread.getThread('kills itself by name'):kill() after()", true},
}

function vemo.run()
	local main = vemo._curthread
	for _, case in ipairs(cases) do
		local t = vemo.thread.newThread(case[1], code(prelude .. case[2]))
		t:start()
		main:demand(case[1] .. " started")
		if case[3] then t:wait() else t:kill() end
		-- Nothing ran after the kill, nothing failed, and the mailbox still works.
		t:send("x", "still works")
		print(case[1], main:receive(case[1] .. " went on"), t:peek("error"), t:receive("x"))
	end

	-- Waiting for itself returns at once.
	local w = vemo.thread.newThread("waits for itself", code(prelude .. "me:wait() after()"))
	w:start()
	print("waits for itself", main:demand("waits for itself went on"))
	w:wait()

	-- A killed thread starts again; kill on an idle or finished thread does nothing.
	local r = vemo.thread.newThread("restart", code(prelude .. [[
		started()
		if not me:receive("tame") then while true do end end
		after()
	]]))
	r:kill()
	r:start()
	main:demand("restart started")
	r:kill()
	r:send("tame", true)
	r:start()
	print("restarted", main:demand("restart went on"))
	r:kill()
	r:kill()
	r:wait()
	print("after restart", r:peek("error"))

	-- One thread kills another.
	local victim = vemo.thread.newThread("victim", code(prelude .. "started() while true do end"))
	victim:start()
	main:demand("victim started")
	local killer = vemo.thread.newThread("killer", code(prelude .. [[
		vemo.thread.getThread("victim"):kill()
		after()
	]]))
	killer:start()
	print("killer", main:demand("killer went on"))
	killer:wait()
	victim:wait()
	print("victim", victim:peek("error"))
end
