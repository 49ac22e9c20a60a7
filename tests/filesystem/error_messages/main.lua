-- Every message the filesystem functions raise, one case a line.
function vemo.run()
	local fs = vemo.filesystem
	local f = fs.newFile("never_opened.txt")
	fs.write("a.txt", "saved")
	local cases = {
		{"read no name", function() return fs.read() end},
		{"read table", function() return fs.read({}) end},
		{"read missing", function() return fs.read("missing.txt") end},
		{"read missing sized", function() return fs.read("missing.txt", 4) end},
		{"read directory", function() return fs.read("adir") end},
		{"read size below -1", function() return fs.read("broken.lua", -2) end},
		{"write no data", function() return fs.write("a.txt") end},
		{"write nil data", function() return fs.write("a.txt", nil) end},
		{"write no name", function() return fs.write(nil, "x") end},
		{"write table", function() return fs.write("a.txt", {}) end},
		{"write bad mode", function() return fs.write("a.txt", "x", nil, 7) end},
		{"write read mode", function() return fs.write("a.txt", "x", nil, 1) end},
		{"write closed mode", function() return fs.write("a.txt", "x", nil, 0) end},
		{"write negative size", function() return fs.write("a.txt", "x", -1) end},
		{"enumerate none", function() return fs.enumerate() end},
		{"enumerate two", function() return fs.enumerate("a", "b") end},
		{"enumerate number", function() return fs.enumerate(5) end},
		{"load none", function() return fs.load() end},
		{"load two", function() return fs.load("a", "b") end},
		{"load table", function() return fs.load({}) end},
		{"load missing", function() return fs.load("missing.lua") end},
		{"load directory", function() return fs.load("adir") end},
		{"load syntax", function() return fs.load("broken.lua") end},
		{"lines no name", function() return fs.lines() end},
		{"lines missing", function() return fs.lines("missing%d.txt") end},
		{"lines directory", function() return fs.lines("adir") end},
		{"newFileData one", function() return fs.newFileData("abc") end},
		{"newFileData table", function() return fs.newFileData({}, "n") end},
		{"setSource again", function() return fs.setSource(".") end},
		{"init again", function() return fs.init("x") end},
		{"File:open bad", function() return f:open("rw") end},
		{"File:write closed", function() return f:write("x") end},
		{"File:lines closed", function() return f:lines() end},
		{"File:lines no file", function() return f.lines(3) end},
		{"File:getSize missing", function() return f:getSize() end},
		{"File:read missing", function() return f:read() end},
		{"File:open r missing", function() return f:open("r") end},
		{"File method on number", function() return f.tell(3) end},
		{"File method on FileData", function() return f.tell(fs.newFileData("a", "b")) end},
	}
	for _, c in ipairs(cases) do
		local ok, err = pcall(c[2])
		err = string.gsub(tostring(err), "^%[string \"main.lua\"%]:%d+: ", "")
		print(c[1], ok, (string.gsub(err, "\n", "\\n")))
	end
	print("a.txt kept", fs.read("a.txt"))

	f:open("w")
	f:write("some\nlines")
	print("File:write table", pcall(f.write, f, {}))
	print("iterating a file open for writing", pcall(f:lines()))
	f:close()
	print("File:write after close", pcall(f.write, f, "x"))
	print("adir untouched", fs.read("adir/inside.txt"))
end
