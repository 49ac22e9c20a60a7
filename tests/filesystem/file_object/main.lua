-- A File's states: closed, open for reading, writing or appending, and back.
function vemo.run()
	local fs = vemo.filesystem
	local f = fs.newFile("ten.txt")
	print("closed", f:tell(), f:eof(), f:seek(0), f:close(), f:getSize(), f:tell())
	print("read closed", f:read())
	print("read closed sized", f:read(100))
	print("still closed", f:tell(), f:open("c"), f:tell())
	print("open r", f:open("r"), f:open("r"), f:open("w"), f:open("c"), f:tell())
	print("seek 4", f:seek(4), f:tell(), f:read(8))
	print("at end", f:eof(), f:read(), f:read(-1))
	print("seek -1", f:seek(-1), f:seek(0), f:read(3))
	print("write on r", f:write("x"), f:getSize())
	print("close", f:close(), f:close(), f:tell())
	print("read 0", f:read(0))

	local w = fs.newFile("out.txt")
	print("open w", w:open("w"), w:write("abc"), w:write("defgh", 2), w:write("zz", 99), w:tell())
	print("write negative", w:write("abc", -1), w:tell())
	print("write data", w:write(fs.newFileData("12345", "n")), w:write(fs.newFileData("12345", "n"), 2))
	print("write data -1", w:write(fs.newFileData("XY", "n"), -1), w:write(fs.newFileData("XY", "n"), 50))
	w:close()
	print("written", fs.read("out.txt"))
	print("append", w:open("a"), w:write("!"), w:close(), fs.read("out.txt"))
	print("w empties", w:open("w"), w:close(), fs.read("out.txt"))

	-- The whole-file functions.
	fs.write("w.txt", "first")
	print("mode 3 appends", fs.write("w.txt", "+more", nil, 3), fs.read("w.txt"))
	print("default replaces", fs.write("w.txt", "new"), fs.read("w.txt"))
	print("size cuts", fs.write("w.txt", "abcdef", 2), fs.read("w.txt"))
	print("size past the data", fs.write("w.txt", "abc", 1000), fs.read("w.txt"))
	print("data", fs.write("w.txt", fs.newFileData("from data", "d.txt")), fs.read("w.txt"))
	print("number", fs.write("w.txt", 42), fs.read("w.txt"))
	print("refused write keeps the file", pcall(fs.write, "w.txt", {}), fs.read("w.txt"))
	print("read sized", fs.read("ten.txt", 4), fs.read("ten.txt", 0), fs.read("ten.txt", 99))
	print("read -1", fs.read("ten.txt", -1))
	print("read number name", pcall(fs.read, 12))

	-- FileData.
	local d = fs.newFileData("abc", "notes.txt")
	print("filedata", d:getSize(), d:getFilename(), d:getExtension(), type(d:getPointer()), d:type(), d:typeOf("Data"))
	local names = {"archive.tar.gz", "noext", "dir.d/file", "", "trailing."}
	for _, n in ipairs(names) do
		io.write(string.format("%q -> %q; ", n, fs.newFileData("", n):getExtension()))
	end
	print()
	print("empty filedata", fs.newFileData("", "e"):getSize(), fs.newFileData(12, 34):getFilename())
	print("file type", f:type(), f:typeOf("File"), f:typeOf("Data"), tostring(f))
end
