-- Line iteration over a named file (8-byte chunks) and over an open File (1024-byte
-- chunks), with the line ends that matter.
local function show(t)
	local out = {}
	for i, l in ipairs(t) do out[i] = string.format("%q", l) end
	return table.concat(out, " ")
end

function vemo.run()
	local fs = vemo.filesystem
	local long = string.rep("x", 1500)
	local cases = {
		{"blank line between", "a\n\nb\n"},
		{"starts with newline", "\na"},
		{"crlf", "a\r\nb"},
		{"last line cr only", "c\r"},
		{"cr inside a line", "a\rb\n"},
		{"empty file", ""},
		{"only newlines", "\n\n"},
		{"lines longer than a chunk", "0123456789abcdef\nshort\n" .. "9876543210zyxwvu"},
		{"line longer than 1024", long .. "\nend"},
	}
	for i, c in ipairs(cases) do
		local name = "case" .. i .. ".txt"
		fs.write(name, c[2])
		local named, opened = {}, {}
		for l in fs.lines(name) do table.insert(named, l) end
		local f = fs.newFile(name)
		f:open("r")
		for l in f:lines() do table.insert(opened, l) end
		local same = show(named) == show(opened)
		local text = show(named):gsub(long, "<1500 x>")
		print(c[1], same, #named, text, f:eof())
		f:close()
	end

	-- File:lines starts from the beginning of a file read halfway.
	fs.write("half.txt", "one\ntwo\nthree\n")
	local f = fs.newFile("half.txt")
	f:open("r")
	f:read(6)
	local t = {}
	for l in f:lines() do table.insert(t, l) end
	print("rewound", show(t))

	-- Reading between calls moves where the next line starts.
	f:seek(0)
	local it = f:lines()
	print("first", it())
	f:read(2)
	print("after reading 2", it())

	-- The named iterator ends for good.
	local named = fs.lines("half.txt")
	for _ in named do end
	print("after the end", select("#", named()), select("#", named()))

	-- A loop left early leaves the file to the collector, which closes it (the run is
	-- limited to 64 descriptors).
	for i = 1, 300 do
		for l in fs.lines("half.txt") do break end
		if i % 20 == 0 then collectgarbage() end
	end
	print("left early 300 times", fs.read("half.txt"))
end
