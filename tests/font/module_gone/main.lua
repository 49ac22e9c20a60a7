-- A state that gives its module proxies' references back by hand (emptying vemo._modules
-- is not enough: the state keeps a second hold of each): objects keep working while they
-- hold the font module, the functions then fail with a message, and the openers make new
-- modules.
require("vemo.image")
require("vemo.font")

local function try(f, ...)
	local ok, err = pcall(f, ...)
	if ok then return "ok" end
	return (tostring(err):gsub("^[^:]*:%d+: ", ""))
end

function vemo.run()
	local font, image = vemo.font, vemo.image
	local r = font.newRasterizer(vemo._vera_ttf, 12)
	local img = image.newImageData(2, 2)
	for _, name in ipairs({"font", "image"}) do
		local proxy = vemo._modules[name]
		getmetatable(proxy).__gc(proxy)
	end

	-- The rasteriser holds the font module (its faces live in the module's library).
	print("rasterizer alive", try(function() return font.newGlyphData(r, 65):getSize() end))
	print("fontdata", try(function() return font.newFontData(r):getSize() end))
	-- Image data needs nothing of its module.
	img:setPixel(1, 1, 1, 2, 3, 4)
	print("image data alive", img:getPixel(1, 1))

	r = nil
	collectgarbage()
	collectgarbage()
	print("font gone", try(font.newRasterizer, vemo._vera_ttf, 12))
	print("image gone", try(image.newImageData, 1, 1))
	print("encode gone", try(image.newEncodedImageData, img, "tga"))

	package.preload["vemo.font"]()
	package.preload["vemo.image"]()
	print("reopened", vemo.font.newRasterizer(vemo._vera_ttf, 12):type(), vemo.image.newImageData(1, 1):getSize())
	print("old tables", try(font.newRasterizer, vemo._vera_ttf, 12), try(image.newImageData, 1, 1))
end
