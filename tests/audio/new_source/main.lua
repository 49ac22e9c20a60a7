-- No module decodes sound, so no source can ever be made.
require("vemo.audio")

local function try(f, ...)
	local ok, err = pcall(f, ...)
	if ok then return "ok" end
	return tostring(err)
end

function vemo.run()
	local values = {
		{"nothing", nil}, {"number", 5}, {"table", {}}, {"boolean", true},
		{"function", print}, {"resource", vemo._star_png}, {"io file", io.stdout},
	}
	for _, case in ipairs(values) do
		print("newSource", case[1], try(vemo.audio.newSource, case[2]))
		print("newSource1", case[1], try(vemo.audio.newSource1, case[2]))
	end
	print("static", try(vemo.audio.newSource, 5, "static"))

	-- A file is made for any name, then there is nothing to decode it with.
	print("file name", try(vemo.audio.newSource, "missing.ogg"))
	print("file name", try(vemo.audio.newSource, "main.lua", "static"))
	print("file", try(vemo.audio.newSource, vemo.filesystem.newFile("main.lua")))
	print("file data", try(vemo.audio.newSource, vemo.filesystem.newFileData("x", "x.ogg")))
end
