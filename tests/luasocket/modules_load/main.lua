-- The networking library's modules load from inside the executable, with no search path.
package.path = ""
package.cpath = ""

function vemo.run()
	local names = {
		"socket.core", "mime.core", "socket", "socket.ftp", "socket.http", "ltn12", "mime",
		"socket.smtp", "socket.tp", "socket.url", "socket.headers",
	}

	-- socket.http pulls in most of the others through require.
	local http = require("socket.http")
	local pulled = {}
	for _, name in ipairs(names) do
		if package.loaded[name] ~= nil then pulled[#pulled + 1] = name end
	end
	print("after socket.http", table.concat(pulled, " "))

	for _, name in ipairs(names) do
		local ok, m = pcall(require, name)
		print(name, ok, type(m), rawequal(m, package.loaded[name]))
	end

	-- The undotted modules are also globals, as games written for the older scripts expect.
	print("globals", rawequal(socket, require("socket")), rawequal(mime, require("mime")),
		rawequal(ltn12, require("ltn12")), rawget(_G, "socket.url"))
	print("http", rawequal(http, require("socket.http")), type(http.request))

	-- A few calls into the native and Lua halves.
	print("b64", (mime.b64("hello, world")), (mime.unb64("aGk=")))
	local url = require("socket.url")
	local parsed = url.parse("http://user@example.org:8080/a/b?q=1#f")
	print("url", parsed.scheme, parsed.host, parsed.port, parsed.path, parsed.query, parsed.fragment)
	print("headers", require("socket.headers").canonic["content-type"])
	local sink, t = ltn12.sink.table()
	ltn12.pump.all(ltn12.source.string("pumped"), sink)
	print("ltn12", table.concat(t))
	print("socket", type(socket.gettime()), type(socket.tcp), socket._VERSION:match("^LuaSocket") ~= nil)

	-- Requiring again runs nothing again.
	local again = require("socket")
	print("cached", rawequal(again, socket))
end
