-- Saves two files over and over, one from this state and one from a thread, until it is
-- killed (see saver.lua).
require("vemo.thread")
local fs = vemo.filesystem
local saver = fs.read("saver.lua")
assert(loadstring(saver))()

function vemo.run()
	local case = os.getenv("CASE")
	if case == "first" then
		print("first saves", save("save.txt", 0), save("thread.txt", 0))
	elseif case == "save" then
		local code = "require('vemo.filesystem')\n" .. saver .. "\nsaveforever('thread.txt')"
		vemo.thread.newThread("saver", fs.newFileData(code, "saver.lua")):start()
		saveforever("save.txt")
	else
		local shown = 0
		for _, n in ipairs(fs.enumerate("")) do
			if n:find("^%.vemo") then shown = shown + 1 end
		end
		print("listed after the kills", shown)
	end
end
