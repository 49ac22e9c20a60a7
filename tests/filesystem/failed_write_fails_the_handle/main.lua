local fs = vemo.filesystem
local big = string.rep("x", 64 * 1024)

local function show(name)
	if not fs.exists(name) then return "(no file)" end
	return "\"" .. string.gsub((fs.read(name)), "\n", "\\n") .. "\""
end

local cases = {}

function cases.before()
	fs.write("save.txt", "old save\n")
	fs.write("log.txt", "line 1\n")
	fs.write("own.txt", "ab\n")
	fs.write("own2.txt", "0123456789\n")
	fs.write("exit.txt", "old exit\n")
end

function cases.full()
	-- After a failed write, nothing more goes into the file, and the close says so.
	local f = fs.newFile("save.txt")
	print("w", f:open("w"), f:write("new "), f:write(big), f:write("x"), f:close())
	print("", "save.txt", show("save.txt"))

	-- An append keeps exactly the chunks it reported written: none after a failed one.
	f = fs.newFile("log.txt")
	print("a", f:open("a"), f:write("a1\n"), f:write("a2\n"), f:write(big), f:write("a3\n"), f:close())
	print("", "log.txt", show("log.txt"))

	-- A failed append is undone on the file it was writing, not on the one that another
	-- handle has put in its place meanwhile; after a seek back, the bytes it wrote over
	-- are put back there too.
	f = fs.newFile("own.txt")
	print("a replaced", f:open("a"), fs.write("own.txt", "put in place by another handle\n"), f:write(big), f:close())
	print("", "own.txt", show("own.txt"))
	f = fs.newFile("own2.txt")
	print("a replaced, over its bytes", f:open("a"), f:seek(2), fs.write("own2.txt", "put in place by another handle\n"), f:write(big), f:close())
	print("", "own2.txt", show("own2.txt"))
end

function cases.exit()
	-- A file left unclosed after a failed write is given up at os.exit too.
	local f = fs.newFile("exit.txt")
	print("w at exit", f:open("w"), f:write(big), f:write("x"))
	io.stdout:flush()
	_G.keep = f
	os.exit(0)
end

function cases.after()
	print("exit.txt", show("exit.txt"))
end

function vemo.run()
	cases[os.getenv("CASE")]()
end
