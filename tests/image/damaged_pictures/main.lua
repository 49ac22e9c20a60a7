-- Pictures cut short at every length, or with any one byte changed, give a picture or an
-- error: never a crash or a hang. Damage that SDL_image's readers cannot take is refused
-- before they see it; what they take as it is still decodes.
require("vemo.image")

local decode, tally = dofile(arg[1] .. "/../damage.lua")

local function outcome(bytes, name)
	local img, err = decode(bytes, name)
	return img and ("picture %dx%d"):format(img:getWidth(), img:getHeight()) or err
end

local function le16(v) return string.char(v % 256, math.floor(v / 256)) end
local function put(s, at, bytes) return s:sub(1, at - 1) .. bytes .. s:sub(at + #bytes) end

function vemo.run()
	local names = {"palette.png", "rgba.png", "palette.gif", "extensions.gif", "palette.bmp", "rle.bmp"}
	local files = {}
	for _, name in ipairs(names) do
		local s = vemo.filesystem.read(name)
		files[name] = s
		print(name, "intact", outcome(s, name))
		local cut = {}
		for n = 0, #s - 1 do cut[#cut + 1] = s:sub(1, n) end
		print(name, "cut", tally(cut, name))
		local changed = {}
		for i = 1, #s do
			for _, v in ipairs({0, 1, 0x40, 0x7F, 0x80, 0xFF}) do
				changed[#changed + 1] = put(s, i, string.char(v))
			end
		end
		print(name, "changed", tally(changed, name))
	end

	local png, gif, bmp = files["palette.png"], files["palette.gif"], files["palette.bmp"]
	local iend = png:find("IEND", 1, true) - 4
	local trns = png:find("tRNS", 1, true)
	local image = gif:find(",", 14, true)
	local cases = {
		{"png without its closing chunk", png:sub(1, iend - 1)},
		{"png without part of its closing chunk", png:sub(1, iend + 5)},
		{"png cut in a chunk before its image data", png:sub(1, trns + 2)},
		{"gif of width 0", put(gif, image + 5, le16(0))},
		{"gif of height 0", put(gif, image + 7, le16(0))},
		{"gif wider than a surface", put(gif, image + 5, le16(32516))},
		{"gif cut in an extension", files["extensions.gif"]:sub(1, image + 2)},
		{"gif cut in a block of its pixel data",
			put(put(gif, image + 7, le16(8481)), image + 10, "\33"):sub(1, image + 11) .. "\33\33\33"},
		{"bmp of 32776 bits a pixel", put(bmp, 29, le16(32776))},
	}
	for _, c in ipairs(cases) do print(c[1], outcome(c[2], "case")) end
end
