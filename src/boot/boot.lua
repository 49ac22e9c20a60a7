-- The boot script: mounts the game, builds its configuration and runs it.
require("vemo")

-- Until the filesystem exists: run the main.lua of the folder named on the command line.
local path = arg[1]
if path then
	local ok, err = pcall(function()
		dofile(path .. "/main.lua")
		if vemo.run then vemo.run() end
	end)
	if not ok then print("Error: " .. tostring(err)) end
end
