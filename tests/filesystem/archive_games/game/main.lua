function vemo.run()
	local fs = vemo.filesystem
	local save = string.gsub(fs.getSaveDirectory(), "^.*//", "~//")
	print("game", require("lib.util"), fs.read("data.txt"), "save=" .. save, "arg1=" .. string.match(tostring(arg[1]), "[^/]*$"))
	if save ~= "" then
		fs.write("data.txt", "saved")
		print("shadowed", fs.read("data.txt"))
	end
end
