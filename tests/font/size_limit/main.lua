-- A font size whose glyphs could not fit in memory is refused at once, before any glyph is
-- rendered; sizes up to a few hundred pixels work. The decision rests on the glyphs
-- themselves, not on the bounding box a face claims (too small or too large).
local function try(f, ...)
	local ok, err = pcall(f, ...)
	if ok then return "ok" end
	return (tostring(err):gsub("^[^:]*:%d+: ", ""):gsub("\n$", "\\n"))
end


local function u16(s, i) return s:byte(i) * 256 + s:byte(i + 1) end
local function u32(s, i) return u16(s, i) * 65536 + u16(s, i + 2) end
local function s16(v)
	if v < 0 then v = v + 65536 end
	return string.char(math.floor(v / 256), v % 256)
end

local function patchbox(ttf, xmin, ymin, xmax, ymax)
	for t = 0, u16(ttf, 5) - 1 do
		local rec = 13 + 16 * t
		if ttf:sub(rec, rec + 3) == "head" then
			local at = u32(ttf, rec + 8) + 36 + 1
			return ttf:sub(1, at - 1) .. s16(xmin) .. s16(ymin) .. s16(xmax) .. s16(ymax) .. ttf:sub(at + 8)
		end
	end
	error("no head table")
end

function vemo.run()
	local vera = vemo.filesystem.read("Vera.ttf")
	local fonts = {
		{"vera", vemo._vera_ttf},
		{"box tiny", vemo.filesystem.newFileData(patchbox(vera, 0, 0, 1, 1), "tiny.ttf")},
		{"box huge", vemo.filesystem.newFileData(patchbox(vera, -32768, -32768, 32767, 32767), "huge.ttf")},
	}
	for _, f in ipairs(fonts) do
		for _, size in ipairs({0, 1, 12, 200, 4096, 8192, 20000, 65535}) do
			local r, fd
			local made = try(function() r = vemo.font.newRasterizer(f[2], size) end)
			local filled = r and try(function() fd = vemo.font.newFontData(r) end) or "-"
			local a = fd and vemo.font.newGlyphData(r, 65):getSize() or "-"
			print(f[1], size, made, filled, a)
			r, fd = nil, nil
			collectgarbage()
		end
	end

	-- A glyph beyond the 256 of a font data is measured on its own.
	local r = vemo.font.newRasterizer(vemo._vera_ttf, 200)
	print("glyph 0x263A", try(vemo.font.newGlyphData, r, 0x263A))

	-- The graphics module's fonts come through the same rasteriser.
	print("graphics 200", try(vemo.graphics.newFont, vemo._vera_ttf, 200))
	print("graphics 8192", try(vemo.graphics.newFont, vemo._vera_ttf, 8192))
	print("graphics 4096", try(vemo.graphics.newFont, "Vera.ttf", 4096))
	vemo.event.push("q")
end
