-- A game that empties vemo._modules keeps working modules: the state holds them too. A
-- module whose reference is given back by hand fails with a message, never a crash, and
-- opening it again makes a new one.
local function try(f, ...)
	local ok, err = pcall(f, ...)
	if ok then return "ok" end
	return (tostring(err):gsub("^.-:%d+: ", ""))
end

function vemo.run()
	local proxies = {}
	for k, v in pairs(vemo._modules) do proxies[k] = v; vemo._modules[k] = nil end
	collectgarbage()
	collectgarbage()
	local fs, timer = vemo.filesystem, vemo.timer
	print("timer", try(timer.step), type(timer.getTime()))
	print("filesystem", fs.exists("main.lua"))

	for _, name in ipairs({"timer", "filesystem"}) do
		getmetatable(proxies[name]).__gc(proxies[name])
	end
	print("timer", try(timer.getTime), try(timer.sleep, 1))
	print("filesystem", try(fs.exists, "main.lua"), try(fs.newFile, "x"))

	package.loaded["vemo.timer"] = nil
	require("vemo.timer")
	print("reopened", type(vemo.timer.getTime()), try(timer.getTime))
end
