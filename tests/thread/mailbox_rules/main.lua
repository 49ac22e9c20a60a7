-- How a mailbox keeps, hands out and replaces its values.
require("vemo.thread")

local function code(text)
	return vemo.filesystem.newFileData(text, "code.lua")
end

function vemo.run()
	local main = vemo._curthread
	local box = vemo.thread.newThread("box", code("return"))

	-- receive takes the value out, peek leaves it in.
	box:send("a", 1)
	print("receive", box:receive("a"), box:receive("a"))
	box:send("a", 2)
	print("peek", box:peek("a"), box:peek("a"), box:receive("a"), box:peek("a"))

	-- A second send under a name replaces the first value.
	box:send("a", "first")
	box:send("a", "second")
	print("replaced", box:receive("a"), box:receive("a"))

	-- Names are whole byte strings; numbers name the same as their text.
	box:send("k\0x", "with zero")
	box:send("k", "plain")
	box:send(5, "five")
	print("names", box:receive("k\0x"), box:receive("k"), box:receive("5"), box:receive(5))
	print("bad name", pcall(box.send, box, nil, 1))
	print("bad name", pcall(box.receive, box, {}))

	-- demand returns at once when the value is there, and takes it out.
	box:send("ready", "now")
	print("demand", box:demand("ready"), box:peek("ready"))

	-- demand waits for another state to send; each state uses its own thread object.
	local t = vemo.thread.newThread("sender", code([[
		local main = vemo.thread.getThread("main")
		local me = vemo.thread.getThread()
		main:send("from", me:getName())
		local n = 0
		for i = 1, 100000 do n = n + i end
		main:send("sum", n)
		main:send("late", me:demand("go"))
	]]))
	t:start()
	print("waited", main:demand("from"), main:demand("sum"))
	t:send("go", "went")
	print("waited", main:demand("late"))
	t:wait()
	print("emptied", main:peek("from"), main:peek("sum"), main:peek("late"))

	-- Methods take any thread as their first argument, and only a thread.
	print("methods", box.getName(main), pcall(main.getName, nil))
	print("methods", pcall(box.send, vemo._star_png, "x", 1))
end
