-- PCX pictures cut short at every length, or with any one byte changed, give a picture or
-- an error: never a crash, a hang or a request for all memory. A size that SDL cannot hold
-- is refused as newImageData refuses it.
require("vemo.image")

local decode, tally = dofile(arg[1] .. "/../damage.lua")

local function outcome(bytes)
	local img, err = decode(bytes, "case")
	return img and ("picture %dx%d"):format(img:getWidth(), img:getHeight()) or err
end

local function le16(v) return string.char(v % 256, math.floor(v / 256) % 256) end
local function put(s, at, bytes) return s:sub(1, at - 1) .. bytes .. s:sub(at + #bytes) end

-- A run-length coded picture of width x height pixels: every line holds the same run of
-- colour index 1 per plane.
local function pcx(bits, planes, width, height, perline)
	local header = "\10\5\1" .. string.char(bits) .. le16(0) .. le16(0) .. le16(width - 1)
		.. le16(height - 1) .. le16(72) .. le16(72) .. ("\0"):rep(48) .. "\0"
		.. string.char(planes) .. le16(perline) .. le16(1) .. ("\0"):rep(58)
	local line = string.char(0xC0 + perline, 1):rep(planes)
	local body = line:rep(height)
	if bits == 8 and planes == 1 then
		local palette = {}
		for i = 0, 255 do palette[#palette + 1] = string.char(i, 255 - i, i % 16) end
		body = body .. "\12" .. table.concat(palette)
	end
	return header .. body
end

function vemo.run()
	local files = {
		{"256 colours", pcx(8, 1, 4, 4, 4)},
		{"16 colours in 4 planes", pcx(1, 4, 4, 4, 1)},
		{"true colour in 3 planes", pcx(8, 3, 4, 4, 4)},
	}
	for _, f in ipairs(files) do
		local name, s = f[1], f[2]
		print(name, "intact", outcome(s))
		local cut = {}
		for n = 0, #s - 1 do cut[#cut + 1] = s:sub(1, n) end
		print(name, "cut", tally(cut, "case"))
		local changed = {}
		for i = 1, #s do
			for _, v in ipairs({0, 1, 0x40, 0x7F, 0x80, 0xFF}) do
				changed[#changed + 1] = put(s, i, string.char(v))
			end
		end
		print(name, "changed", tally(changed, "case"))
	end

	-- Corners at offsets 5 to 12, bytes per line at 67, all little-endian and signed.
	local s = files[1][2]
	local cases = {
		{"right edge left of the left one", put(put(s, 5, le16(200)), 9, le16(75))},
		{"bottom edge above the top one", put(s, 11, le16(65534))},
		{"corners on either side of 32768", put(put(s, 5, le16(32767)), 9, le16(32768))},
		{"width 16383", put(put(s, 9, le16(16382)), 67, le16(16384))},
		{"width 16384", put(s, 9, le16(16383))},
		{"height 65536", put(put(s, 7, le16(32768)), 11, le16(32767))},
		{"16383 x 40000", put(put(put(s, 9, le16(16382)), 7, le16(65536 - 20000)), 11, le16(19999))},
		{"width 0", put(put(s, 5, le16(5)), 9, le16(4))},
		{"32768 bytes per line", put(s, 67, le16(32768))},
		{"65535 bytes per line", put(s, 67, le16(65535))},
		{"no bytes per line", put(s, 67, le16(0))},
		{"fewer bytes per line than pixels", put(s, 67, le16(3))},
		{"16 colours, fewer bytes per line than pixels",
			put(put(files[2][2], 9, le16(16)), 67, le16(2))},
		{"header alone", s:sub(1, 128)},
	}
	for _, c in ipairs(cases) do print(c[1], outcome(c[2])) end
end
