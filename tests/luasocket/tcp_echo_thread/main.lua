-- A thread serves TCP on the loopback interface; the main state talks to it.
require("vemo.thread")
package.path = ""
package.cpath = ""

local server = [[
	package.path = ""
	package.cpath = ""
	local main = vemo.thread.getThread("main")
	local socket = require("socket")
	-- The thread's own state has the whole library too.
	local http = require("socket.http")
	main:send("http", type(http.request))

	local listener = assert(socket.bind("127.0.0.1", 0))
	listener:settimeout(5)
	local _, port = listener:getsockname()
	-- In its own mailbox, so that a failure before this ends main's demand of it.
	vemo._curthread:send("port", port)
	local client = assert(listener:accept())
	client:settimeout(5)
	for i = 1, 3 do
		local line = assert(client:receive("*l"))
		client:send(line:upper() .. "\n")
	end
	client:close()
	listener:close()
]]

function vemo.run()
	local main = vemo._curthread
	local t = vemo.thread.newThread("server", vemo.filesystem.newFileData(server, "server.lua"))
	t:start()
	local port = t:demand("port")
	if not port then
		print("server failed", t:peek("error"))
		return
	end
	print("http in thread", main:receive("http"))

	local socket = require("socket")
	local c = assert(socket.connect("127.0.0.1", port))
	c:settimeout(5)
	for _, word in ipairs({"hello", "over", "loopback"}) do
		c:send(word .. "\n")
		print("echo", (c:receive("*l")))
	end
	c:close()
	t:wait()
	print("server error", t:peek("error"))
end
