-- New files being written in place of others never show to the game: not in a listing,
-- not to exists, isFile or isDirectory, not to a read; neither its own while a "w" file
-- is open, nor those that other copies of the game still write.
local fs = vemo.filesystem

local function list(dir)
	local t = fs.enumerate(dir)
	table.sort(t)
	return table.concat(t, " ")
end

local function try(f, ...)
	local ok, err = pcall(f, ...)
	return ok and tostring(err) or (string.gsub(tostring(err), "^.-: ", ""))
end

function vemo.run()
	print("listing", list(""))
	print("listing sub", list("sub"))
	local f = fs.newFile("own.txt")
	f:open("w")
	f:write("being written")
	print("listing while writing", list(""))
	print("closed", f:close(), list(""))

	local name = os.getenv("KEPT")
	print("exists", fs.exists(name), fs.isFile(name), fs.isDirectory(name), fs.exists("/" .. name .. "/"))
	print("read", try(fs.read, name))
	print("File", try(function() local g = fs.newFile(name) return g:open("r") end))
	print("lines", try(fs.lines, name))
	print("load", try(fs.load, name))
	print("written", try(fs.write, name, "x"), try(fs.write, name, "x", nil, 3))
	print("removed", fs.remove(name), "made", fs.mkdir("sub/.vemo-save-1-1"))
	print("a game file of a close name", fs.read(".vemo-save-backup.txt"))
end
