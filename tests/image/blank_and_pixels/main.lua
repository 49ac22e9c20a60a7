-- Blank image data, pixel access with its 8-bit cuts, and the errors of bad arguments.
require("vemo.image")

local function bytes(s)
	local t = {}
	for i = 1, #s do t[i] = s:byte(i) end
	return table.concat(t, ",")
end

local function try(f, ...)
	local ok, err = pcall(f, ...)
	if ok then return "ok" end
	return (tostring(err):gsub("^[^:]*:%d+: ", ""))
end

local function zeros(s)
	return s == string.rep("\0", #s)
end

function vemo.run()
	local img = vemo.image.newImageData(4, 3)
	print("4x3", img:getWidth(), img:getHeight(), img:getSize(), #img:getString(), zeros(img:getString()))
	print("type", img:type(), tostring(img), img:typeOf("Data"), img:typeOf("Object"), img:typeOf("Image"))
	print("pixel", img:getPixel(3, 2))

	for _, size in ipairs({ {0, 0}, {0, 7}, {5, 0} }) do
		local z = vemo.image.newImageData(size[1], size[2])
		print("empty", size[1], size[2], z:getWidth(), z:getHeight(), z:getSize(), #z:getString())
	end

	-- A numeric string is a width, not a file name.
	local s = vemo.image.newImageData("12", 4)
	print("string width", s:getWidth(), s:getHeight())

	local one = vemo.image.newImageData(1, 1)
	one:setPixel(0, 0, 1, 2, 3, 4)
	print("round trip", one:getPixel(0, 0))
	print("bytes", bytes(one:getString()))

	-- Each channel keeps the low 8 bits of its integer.
	local cuts = {
		{256, -1, 300, 255},
		{-256, 511, 1024 + 7, -255},
		{2.9, 0.5, -0.5, 255.99},
	}
	for _, c in ipairs(cuts) do
		one:setPixel(0, 0, c[1], c[2], c[3], c[4])
		print("cut", one:getPixel(0, 0))
	end

	-- Only the pixel written changes.
	img:setPixel(1, 2, 10, 20, 30, 40)
	local changed = 0
	for x = 0, 3 do
		for y = 0, 2 do
			local r, g, b, a = img:getPixel(x, y)
			if r + g + b + a > 0 then changed = changed + 1 end
		end
	end
	print("changed", changed, img:getPixel(1, 2))
	print("word 9", bytes(img:getString():sub(37, 40)))

	local errors = {
		{"outside right", img.getPixel, img, 4, 0},
		{"outside below", img.getPixel, img, 0, 3},
		{"negative", img.setPixel, img, -1, 0, 1, 1, 1, 1},
		{"huge", img.getPixel, img, 2 ^ 32, 0},
		{"missing y", img.getPixel, img, 0},
		{"missing alpha", img.setPixel, img, 0, 0, 1, 2, 3},
		{"no image", img.getPixel, nil, 0, 0},
		{"not a proxy", img.getWidth, {}},
		{"wrong type", img.getWidth, vemo._vera_ttf},
		{"negative width", vemo.image.newImageData, -1, 4},
		{"negative height", vemo.image.newImageData, 4, -3},
		{"too wide", vemo.image.newImageData, 20000, 1},
		{"too large", vemo.image.newImageData, 2 ^ 40, 2 ^ 40},
		{"width only", vemo.image.newImageData, 4},
		{"nil", vemo.image.newImageData, nil},
		{"table", vemo.image.newImageData, {}},
		{"boolean", vemo.image.newImageData, true},
	}
	for _, e in ipairs(errors) do
		print(e[1], try(unpack(e, 2)))
	end
	-- Nothing above changed the image.
	print("after errors", img:getPixel(0, 0))
end
