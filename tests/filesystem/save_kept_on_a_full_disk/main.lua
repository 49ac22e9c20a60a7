local fs = vemo.filesystem
local big = string.rep("x", 64 * 1024)

local function show(name)
	if not fs.exists(name) then return "(no file)" end
	return "\"" .. string.gsub((fs.read(name)), "\n", "\\n") .. "\""
end

local function try(...)
	local ok, err = pcall(...)
	return ok, (string.gsub(tostring(err), "^%[string \"main.lua\"%]:%d+: ", ""))
end

local cases = {}

function cases.before()
	print("old saves", fs.write("save.txt", "old save\n"), fs.write("log.txt", "line 1\n"))
end

function cases.full()
	print("write over a save", try(fs.write, "save.txt", big))
	print("", "save.txt", show("save.txt"))
	print("write to a new name", try(fs.write, "new.txt", big))
	print("", "new.txt", show("new.txt"))
	print("append to a save", try(fs.write, "log.txt", big, nil, 3))
	print("", "log.txt", show("log.txt"))
	print("append to a new name", try(fs.write, "new2.txt", big, nil, 3))
	print("", "new2.txt", show("new2.txt"))

	local f = fs.newFile("save.txt")
	print("File w", f:open("w"), f:write("partial "), f:write(big), f:write("x"), f:close())
	print("", "save.txt", show("save.txt"))

	f = fs.newFile("log.txt")
	print("File a", f:open("a"), f:write("ok\n"), f:write(big), f:write("more\n"), f:close())
	print("", "log.txt", show("log.txt"))

	-- After a seek back, a failed write over the file's own bytes puts them back.
	print("File a over its bytes", f:open("a"), f:seek(2), f:write(big), f:tell(), f:close())
	print("", "log.txt", show("log.txt"))

	-- A file dropped unclosed after a failed write is given up too.
	f = fs.newFile("save.txt")
	print("File w dropped", f:open("w"), f:write(big))
	f = nil
	collectgarbage()
	collectgarbage()
	print("", "save.txt", show("save.txt"))
end

function cases.after()
	print("a small write now", fs.write("save.txt", "new save\n"), fs.write("log.txt", "line 2\n", nil, 3))
	print("", "save.txt", show("save.txt"))
	print("", "log.txt", show("log.txt"))
end

function vemo.run()
	cases[os.getenv("CASE")]()
end
