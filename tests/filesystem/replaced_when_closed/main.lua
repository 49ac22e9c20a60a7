local fs = vemo.filesystem
local cases = {}

function cases.run()
	fs.write("save.txt", "old")
	local reader = fs.newFile("save.txt")
	reader:open("r")
	local f = fs.newFile("save.txt")
	print("open, write", f:open("w"), f:write("new"), f:write(" save"), f:tell(), f:getSize())
	print("before the close", fs.read("save.txt"))
	print("close", f:close(), fs.read("save.txt"))
	print("a reader open before keeps the old file", reader:read())
	reader:close()

	local n = fs.newFile("new.txt")
	print("new name", n:open("w"), n:write("fresh"), fs.exists("new.txt"))
	print("closed", n:close(), fs.exists("new.txt"), fs.read("new.txt"))
	print("again", n:open("w"), n:close(), fs.read("new.txt"))

	local a, b = fs.newFile("two.txt"), fs.newFile("two.txt")
	print("two at once", a:open("w"), b:open("w"), a:write("first"), b:write("second"))
	print("", a:close(), fs.read("two.txt"))
	print("", b:close(), fs.read("two.txt"))

	print("moded", fs.write("moded.txt", "new mode?"), fs.read("moded.txt"))

	local dropped = fs.newFile("dropped.txt")
	dropped:open("w")
	dropped:write("collected")
	dropped = nil
	collectgarbage()
	collectgarbage()
	print("dropped unclosed", fs.read("dropped.txt"))

	local leftovers = 0
	for _, name in ipairs(fs.enumerate("")) do
		if name:find("vemo") then leftovers = leftovers + 1 end
	end
	print("nothing of ours left in the listing", leftovers)

	local unclosed = fs.newFile("unclosed.txt")
	unclosed:open("w")
	unclosed:write("written, never closed")
	_G.keep = unclosed
end

function cases.exit()
	local f = fs.newFile("exit.txt")
	f:open("w")
	f:write("saved before os.exit")
	io.stdout:flush()
	os.exit(0)
end

function vemo.run()
	cases[os.getenv("CASE")]()
end
