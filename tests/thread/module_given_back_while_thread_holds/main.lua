-- A state that gave a module's reference back by hand may not go on calling the module
-- while a thread happens to keep it alive: the thread can drop it in the middle of a call.
require("vemo.filesystem")
require("vemo.thread")
require("vemo.font")
require("vemo.image")
require("vemo.physics")
require("vemo.timer")

local function try(f, ...)
	local ok, err = pcall(f, ...)
	if ok then return "ok" end
	return (tostring(err):gsub("^[^:]*:%d+: ", ""))
end

function vemo.run()
	local main = vemo._curthread
	local t = vemo.thread.newThread("holder", vemo.filesystem.newFileData([[
		require("vemo.font") require("vemo.image") require("vemo.physics") require("vemo.timer")
		local main = vemo.thread.getThread("main")
		main:send("ready", true)
		vemo._curthread:demand("go")
	]], "holder.lua"))
	t:start()
	main:demand("ready")

	local calls = {
		{"font", "newRasterizer", vemo._vera_ttf, 12},
		{"image", "newImageData", 1, 1},
		{"physics", "newWorld", 10, 10},
		{"timer", "getTime"},
		{"thread", "newThread", "other", vemo.filesystem.newFileData("", "x.lua")},
	}
	for _, c in ipairs(calls) do
		local proxy = vemo._modules[c[1]]
		getmetatable(proxy).__gc(proxy)
		print(c[1], c[2], try(vemo[c[1]][c[2]], unpack(c, 3)))
	end
	t:send("go", true)
	t:wait()
	print("thread", t:peek("error"))
end
