-- vemo.font's three functions and three types, over the built-in font and an image font.
require("vemo.image")
require("vemo.font")

local function try(f, ...)
	local ok, err = pcall(f, ...)
	if ok then return "ok" end
	return (tostring(err):gsub("^[^:]*:%d+: ", ""))
end

local null = vemo.image.newImageData(1, 1):encode("tga"):getPointer()

-- A 10 x 2 image font: spacers (magenta) at columns 0, 4, 5 and 9 of row 0, glyph
-- pixels elsewhere, and one spacer-coloured pixel below row 0.
local function imagefont()
	local img = vemo.image.newImageData(10, 2)
	for x = 0, 9 do
		for y = 0, 1 do img:setPixel(x, y, x, y, 7, 255) end
	end
	for _, x in ipairs({0, 4, 5, 9}) do img:setPixel(x, 0, 255, 0, 255, 255) end
	img:setPixel(2, 1, 255, 0, 255, 255)
	return img
end

function vemo.run()
	local r = vemo.font.newRasterizer(vemo._vera_ttf, 12)
	print("truetype", r:type(), tostring(r), r:typeOf("Rasterizer"), r:typeOf("Object"), r:typeOf("Data"))

	local fd = vemo.font.newFontData(r)
	print("fontdata", fd:type(), fd:getSize(), type(fd:getPointer()), fd:getPointer() ~= null, fd:typeOf("Data"))

	local A = vemo.font.newGlyphData(r, 65)
	print("glyph A", A:type(), A:getSize() > 0, A:getSize() % 4, A:getPointer() ~= null)
	-- The code is cut to its low 16 bits.
	print("65 + 65536", vemo.font.newGlyphData(r, 65 + 65536):getSize() == A:getSize())
	local space = vemo.font.newGlyphData(r, 32)
	print("space", space:getSize(), space:getPointer() == null)
	print("code 0", vemo.font.newGlyphData(r, 0):getSize() > 0)

	-- A font data made from a font data's pointers is no font file.
	print("fontdata as font", try(vemo.font.newRasterizer, fd, 12))
	print("picture as font", try(vemo.font.newRasterizer, vemo._vemo_png, 12))
	local errors = {
		{"size string", vemo._vera_ttf, "big"},
		{"no size", vemo._vera_ttf},
		{"size 0", vemo._vera_ttf, 0},
		{"size -12", vemo._vera_ttf, -12},
		{"size huge", vemo._vera_ttf, 2 ^ 33 + 12},
		{"nil", nil, 12},
		{"number", 5, 12},
		{"file name", "Vera.ttf", 12},
		{"table", {}, 12},
		{"rasterizer", r, 12},
	}
	for _, e in ipairs(errors) do
		print(e[1], try(vemo.font.newRasterizer, e[2], e[3]))
	end
	print("glyph of nil", try(vemo.font.newGlyphData, nil, 65))
	print("glyph of data", try(vemo.font.newGlyphData, vemo._vera_ttf, 65))
	print("glyph no code", try(vemo.font.newGlyphData, r))
	print("fontdata of data", try(vemo.font.newFontData, fd))
	print("fontdata of nil", try(vemo.font.newFontData))
	print("size of rasterizer", try(function() return fd.getSize(r) end))

	-- Image fonts: the spacers are cleared from the picture at once.
	local img = imagefont()
	local ir = vemo.font.newRasterizer(img, "ab")
	print("image font", ir:type())
	print("cleared", table.concat({img:getPixel(0, 0)}, ","), table.concat({img:getPixel(2, 1)}, ","),
		table.concat({img:getPixel(1, 0)}, ","))
	-- Sizes are width x height x 4: a and b are 3 wide, c is not in the picture.
	local sizes = {}
	for _, c in ipairs({"a", "b", "c"}) do
		sizes[#sizes + 1] = c .. "=" .. vemo.font.newGlyphData(ir, c:byte()):getSize()
	end
	print("sizes", table.concat(sizes, " "))
	print("image fontdata", vemo.font.newFontData(ir):getSize())

	-- The glyph string ends at its first zero byte; a byte of 200 is code 200.
	local zr = vemo.font.newRasterizer(imagefont(), "a\0b")
	print("zero byte", vemo.font.newGlyphData(zr, 97):getSize(), vemo.font.newGlyphData(zr, 98):getSize())
	local hr = vemo.font.newRasterizer(imagefont(), "\200")
	print("byte 200", vemo.font.newGlyphData(hr, 200):getSize())
	print("no glyph string", try(vemo.font.newRasterizer, imagefont()))
	print("empty glyph string", vemo.font.newGlyphData(vemo.font.newRasterizer(imagefont(), ""), 97):getSize())

	-- Objects keep what they depend on after the Lua values are gone.
	local keep = vemo.font.newRasterizer(imagefont(), "ab")
	local keepfd = vemo.font.newFontData(vemo.font.newRasterizer(vemo._vera_ttf, 20))
	collectgarbage()
	collectgarbage()
	print("after collection", vemo.font.newGlyphData(keep, 98):getSize(), keepfd:getSize())
end
