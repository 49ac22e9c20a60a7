-- A thread object that nothing in Lua holds any more lives on while its code runs.
require("vemo.thread")

local function code(text)
	return vemo.filesystem.newFileData(text, "code.lua")
end

function vemo.run()
	local main = vemo._curthread
	local t = vemo.thread.newThread("orphan", code([[
		local me, main = vemo._curthread, vemo.thread.getThread("main")
		main:send("alive", true)
		main:send("got", me:demand("go"))
		me:send("left", "for later")
	]]))
	t:start()
	main:demand("alive")
	t = nil
	collectgarbage()
	collectgarbage()

	-- Its body still holds it, so it is still found by name with its mailbox.
	local again = vemo.thread.getThread("orphan")
	print("found", again ~= nil and again:getName())
	again:send("go", 5)
	print("got", main:demand("got"))
	again:wait()
	print("left", again:peek("left"))

	-- Threads dropped while they run and never waited for: each one's body ends alone.
	for i = 1, 20 do
		local name = "dropped" .. i
		vemo.thread.newThread(name, code("vemo.thread.getThread('main'):send('" .. name .. "', true)")):start()
		collectgarbage()
	end
	for i = 1, 20 do main:demand("dropped" .. i) end
	print("dropped ran", 20)
end
