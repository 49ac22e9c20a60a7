-- Pictures decode from file names, File objects, file data and the built-in resources;
-- files that are missing or no pictures fail with their messages.
require("vemo.image")

local function try(f, ...)
	local ok, err = pcall(f, ...)
	if ok then return "ok" end
	return (tostring(err):gsub("^[^:]*:%d+: ", ""))
end

-- The pattern make_fixtures.py draws.
local function pattern(x, y)
	return 16 * x + 1, 16 * y + 2, 40 + x * y, 255 - 10 * (x + 4 * y)
end

local function palette(x, y, keyed)
	local i = (x + y) % 4
	if keyed and i == 0 then return 0, 0, 0, 0 end
	return 60 * i, 255 - 60 * i, 30, 255
end

local expect = {
	["rgba.png"] = pattern,
	["rgb.png"] = function(x, y) local r, g, b = pattern(x, y) return r, g, b, 255 end,
	["palette.png"] = function(x, y) return palette(x, y, true) end,
	["palette.gif"] = function(x, y) return palette(x, y, false) end,
}

local function wrong(img, f)
	local n = 0
	for x = 0, 3 do
		for y = 0, 3 do
			local got = table.concat({img:getPixel(x, y)}, ",")
			if got ~= table.concat({f(x, y)}, ",") then n = n + 1 end
		end
	end
	return n
end

function vemo.run()
	local names = {"rgba.png", "rgb.png", "palette.png", "palette.gif"}
	for _, name in ipairs(names) do
		local ways = {
			{"name", name},
			{"file", vemo.filesystem.newFile(name)},
			{"filedata", vemo.filesystem.newFileData(vemo.filesystem.read(name), name)},
		}
		local out = {}
		for _, w in ipairs(ways) do
			local img = vemo.image.newImageData(w[2])
			out[#out + 1] = string.format("%s %dx%d wrong %d", w[1], img:getWidth(), img:getHeight(),
				wrong(img, expect[name]))
		end
		print(name, table.concat(out, "; "))
	end

	-- A File that is open is read from its position to its end.
	local f = vemo.filesystem.newFile("rgba.png")
	f:open("r")
	print("open file", vemo.image.newImageData(f):getWidth())
	f:seek(10)
	print("past the start", try(vemo.image.newImageData, f))
	f:close()

	local pictures = {
		"belt_tooth", "belt_track", "bubble", "bush01", "bush02", "knoll01", "knoll02", "knoll03",
		"knoll04", "vemo", "star", "tree01", "turret_body", "turret_cannon", "wheel_0", "wheel_1",
		"wheel_2", "wheel_3", "wheel_4", "wheel_5", "wheel_6", "wheel_7", "wheel_8", "wheel_9",
	}
	local decoded = 0
	for _, n in ipairs(pictures) do
		local img = vemo.image.newImageData(vemo["_" .. n .. "_png"])
		if img:getWidth() > 0 and img:getHeight() > 0 and img:getSize() == img:getWidth() * img:getHeight() * 4 then
			decoded = decoded + 1
		end
	end
	print("built-in pictures", decoded)

	print("missing", try(vemo.image.newImageData, "nothing/here.png"))
	print("junk", try(vemo.image.newImageData, "junk.bin"))
	print("junk data", try(vemo.image.newImageData, vemo.filesystem.newFileData(vemo.filesystem.read("junk.bin"), "junk.bin")))
	print("font", try(vemo.image.newImageData, vemo._vera_ttf))
	print("empty data", try(vemo.image.newImageData, vemo.filesystem.newFileData("", "empty.png")))
	-- Image data is a Data: its raw pixels go to the decoder.
	print("image data", try(vemo.image.newImageData, vemo.image.newImageData(4, 4)))
	print("directory", try(vemo.image.newImageData, "/"))
end
