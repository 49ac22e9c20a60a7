-- paste copies a rectangle pixel by pixel, clipped to both images, overwriting all four
-- channels; pasting an image into itself reads pixels already written.
require("vemo.image")

-- Pixel (x, y) of a numbered image holds x, y, id, 255.
local function numbered(w, h, id)
	local img = vemo.image.newImageData(w, h)
	for x = 0, w - 1 do
		for y = 0, h - 1 do img:setPixel(x, y, x, y, id, 255) end
	end
	return img
end

-- "xy" for a pixel from image 1, "." for one untouched (alpha 0), "?" otherwise.
local function dump(img)
	local rows = {}
	for y = 0, img:getHeight() - 1 do
		local row = {}
		for x = 0, img:getWidth() - 1 do
			local r, g, b, a = img:getPixel(x, y)
			if a == 0 then row[#row + 1] = ".."
			elseif b == 1 then row[#row + 1] = r .. g
			else row[#row + 1] = "??" end
		end
		rows[#rows + 1] = table.concat(row, " ")
	end
	return table.concat(rows, " / ")
end

function vemo.run()
	local cases = {
		{"whole", 0, 0},
		{"up left", -1, -1},
		{"down right", 1, 2},
		{"source offset", 0, 0, 1, 1},
		{"oversized", 0, 0, 1, 1, 5, 5},
		{"part", 1, 0, 0, 1, 2, 1},
		{"negative source", 0, 0, -2, -1},
		{"zero width", 0, 0, 0, 0, 0, 3},
		{"negative size", 0, 0, 0, 0, -3, -3},
		{"far away", 100, 100},
		{"huge", -2 ^ 40, -2 ^ 40, 0, 0, 2 ^ 40, 2 ^ 40},
	}
	for _, c in ipairs(cases) do
		local src, dst = numbered(3, 3, 1), vemo.image.newImageData(3, 3)
		dst:paste(src, unpack(c, 2))
		print(c[1], dump(dst))
	end

	-- Different sizes: a 2 x 1 source onto a 4 x 2 destination, and back.
	local small, big = numbered(2, 1, 1), vemo.image.newImageData(4, 2)
	big:paste(small, 1, 1)
	print("small onto big", dump(big))
	local back = vemo.image.newImageData(2, 1)
	back:paste(numbered(4, 2, 1), 0, 0, 2, 1)
	print("big onto small", dump(back))

	-- Into itself, one to the right: column 0 spreads across each row.
	local img = numbered(3, 2, 1)
	img:paste(img, 1, 0, 0, 0)
	print("self right", dump(img))
	-- One to the left reads ahead of what it writes: a plain shift.
	img = numbered(3, 2, 1)
	img:paste(img, -1, 0)
	print("self left", dump(img))
	img = numbered(2, 3, 1)
	img:paste(img, 0, 1)
	print("self down", dump(img))

	-- No blending: a transparent source pixel makes the destination transparent.
	local clear, opaque = vemo.image.newImageData(1, 1), vemo.image.newImageData(1, 1)
	clear:setPixel(0, 0, 10, 20, 30, 0)
	opaque:setPixel(0, 0, 200, 200, 200, 255)
	opaque:paste(clear, 0, 0)
	print("transparent", opaque:getPixel(0, 0))

	-- An empty source copies nothing.
	local dst = numbered(2, 2, 1)
	dst:paste(vemo.image.newImageData(0, 0), 0, 0)
	print("empty source", dump(dst))

	local dst2 = vemo.image.newImageData(2, 2)
	local errors = {
		{"no source", dst2.paste, dst2},
		{"number source", dst2.paste, dst2, 5, 0, 0},
		{"wrong source", dst2.paste, dst2, vemo._vera_ttf, 0, 0},
		{"missing dy", dst2.paste, dst2, dst, 0},
		{"bad sx", dst2.paste, dst2, dst, 0, 0, "x"},
	}
	for _, e in ipairs(errors) do
		print(e[1], pcall(unpack(e, 2)))
	end
end
