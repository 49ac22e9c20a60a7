-- Reading a file open for writing or appending fails as PhysicsFS fails it, also when the
-- file is empty: a line iterator raises "Readline failed!" and read raises, never ending
-- quietly as on an empty file open for reading.
local function tail(ok, err)
	return ok, (string.gsub(tostring(err), "^%[string \"main.lua\"%]:%d+: ", ""))
end

function vemo.run()
	local fs = vemo.filesystem
	fs.write("full.txt", "one\ntwo\n")
	local cases = {
		{"empty, w", "new.txt", "w", ""},
		{"empty, a", "new2.txt", "a", ""},
		{"written, w", "new3.txt", "w", "text"},
		{"existing, a", "full.txt", "a", ""},
	}
	for _, c in ipairs(cases) do
		local f = fs.newFile(c[2])
		f:open(c[3])
		f:write(c[4])
		print(c[1], "lines", tail(pcall(function() for l in f:lines() do print("line", l) end end)))
		print(c[1], "read", tail(pcall(f.read, f)))
		print(c[1], "read 0", tail(pcall(f.read, f, 0)))
		print(c[1], "eof", f:eof(), "size", f:getSize())
		f:close()
	end

	-- The same empty file open for reading ends at once and reads as empty.
	local f = fs.newFile("new.txt")
	f:open("r")
	local n = 0
	for _ in f:lines() do n = n + 1 end
	print("empty, r", "lines", n, "read", f:read(), "read 0", f:read(0))
	f:close()
end
