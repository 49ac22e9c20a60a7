-- Rasterisers and glyphs sent through mailboxes and used by several threads at once, as a
-- game would: an image font and a TrueType face that every state renders from, glyph and
-- font data made in one state and read or let go of in another, and rasterisers made from
-- one shared font file, while the main state does the same.
require("vemo.thread")
require("vemo.image")
require("vemo.font")

local WORKERS, ROUNDS = 3, 60

local worker = [[
	require("vemo.font")
	local me, main = vemo._curthread, vemo.thread.getThread("main")
	local picture, face, glyph, font = me:demand("picture"), me:demand("face"), me:demand("glyph"), me:demand("font")
	local sizes = {}
	local ok, err = pcall(function()
		for round = 1, ]] .. ROUNDS .. [[ do
			local code = 65 + round % 3
			sizes[#sizes + 1] = vemo.font.newGlyphData(picture, code):getSize()
				+ vemo.font.newGlyphData(face, code):getSize()
			if round % 20 == 0 then
				vemo.font.newFontData(picture)
				vemo.font.newFontData(vemo.font.newRasterizer(vemo._vera_ttf, 7 + round / 20))
				collectgarbage()
			end
			glyph:getSize()
			font:getSize()
		end
	end)
	main:send("done " .. me:getName(), ok and table.concat(sizes, " ") or tostring(err))
	-- Dropped here after the main state has let go: the last holder frees them.
	me:demand("let go")
	picture, face, glyph, font = nil, nil, nil, nil
	collectgarbage()
	collectgarbage()
	main:send("freed " .. me:getName(), true)
]]

function vemo.run()
	local main = vemo._curthread
	-- Three glyphs, A to C, of widths 1 to 3, between spacer columns.
	local strip = vemo.image.newImageData(10, 2)
	for x = 0, 9 do
		local spacer = x == 0 or x == 2 or x == 5 or x == 9
		for y = 0, 1 do strip:setPixel(x, y, spacer and 255 or x, 0, 0, 255) end
	end
	local picture = vemo.font.newRasterizer(strip, "ABC")
	local face = vemo.font.newRasterizer(vemo._vera_ttf, 12)
	local glyph, font = vemo.font.newGlyphData(face, 66), vemo.font.newFontData(face)

	local threads = {}
	for k = 1, WORKERS do
		local t = vemo.thread.newThread("writer" .. k, vemo.filesystem.newFileData(worker, "writer.lua"))
		t:send("picture", picture)
		t:send("face", face)
		t:send("glyph", glyph)
		t:send("font", font)
		t:start()
		threads[k] = t
	end

	local expected = {}
	for round = 1, ROUNDS do
		local code = 65 + round % 3
		expected[#expected + 1] = vemo.font.newGlyphData(picture, code):getSize()
			+ vemo.font.newGlyphData(face, code):getSize()
		if round % 20 == 0 then
			vemo.font.newFontData(face)
			collectgarbage()
		end
	end
	expected = table.concat(expected, " ")
	print("glyph sizes", expected:sub(1, 11))

	for k = 1, WORKERS do
		local got = main:demand("done writer" .. k)
		print("writer" .. k, got == expected and "same glyphs" or got)
	end
	picture, face, glyph, font, strip = nil, nil, nil, nil, nil
	collectgarbage()
	collectgarbage()
	for k = 1, WORKERS do
		threads[k]:send("let go", true)
		print("writer" .. k, "freed", main:demand("freed writer" .. k))
		threads[k]:wait()
	end
end
