-- A thread whose code fails leaves the message under "error" in its own mailbox.
require("vemo.thread")

local function code(text)
	return vemo.filesystem.newFileData(text, "code.lua")
end

function vemo.run()
	local cases = {
		{"runtime", "local x = nil; return x.y"},
		{"error call", "error('boom')"},
		{"no position", "error('plain', 0)"},
		{"number", "error(42)"},
		{"table", "error({})"},
		{"nil", "error()"},
		{"boolean", "error(false)"},
		{"syntax", "this is not lua"},
		{"precompiled", string.dump(function() return 1 end)},
		{"fine", "local a = 1"},
		{"empty", ""},
	}
	for i, case in ipairs(cases) do
		local t = vemo.thread.newThread("case" .. i, code(case[2]))
		t:start()
		t:wait()
		print(case[1], t:peek("error"))
	end

	-- A demand of another name gives up once the error is stored, also while waiting.
	local t = vemo.thread.newThread("fails later", code([[
		local me = vemo.thread.getThread()
		local main = vemo.thread.getThread("main")
		main:send("started", true)
		me:demand("go")
		error("given up", 0)
	]]))
	t:start()
	vemo._curthread:demand("started")
	-- Whichever comes first, the demand below must end: the thread sends nothing else.
	t:send("go", true)
	print("demand after failure", t:demand("never sent"))
	print("demand of error", t:demand("error"), t:peek("error"))
	t:wait()

	-- The mailbox outlives a run: a restart finds the stale error until it is taken out.
	local r = vemo.thread.newThread("restart", code([[
		local me = vemo.thread.getThread()
		local runs = (me:receive("runs") or 0) + 1
		me:send("runs", runs)
		if runs == 1 then error("first run fails", 0) end
		me:send("result", "second run done")
	]]))
	r:start()
	r:wait()
	print("first", r:peek("error"), r:peek("runs"))
	r:start()
	r:wait()
	print("second", r:peek("error"), r:peek("runs"), r:peek("result"))
	print("stale demand", r:demand("nothing"))
	print("taken", r:receive("error"), r:peek("error"))
	r:start()
	r:wait()
	print("third", r:peek("error"), r:peek("runs"), r:peek("result"))
end
