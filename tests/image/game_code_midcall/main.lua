-- Game code that runs in the middle of a call (mapPixel's function, a replaced
-- vemo.filesystem.newFile) may destroy what the call works on: the call then fails
-- with a message instead of using the destroyed object.
require("vemo.image")

local function try(f, ...)
	local ok, err = pcall(f, ...)
	if ok then return "ok" end
	return (tostring(err):gsub("^[^:]*:%d+: ", ""))
end

function vemo.run()
	local img = vemo.image.newImageData(3, 2)
	local gc = getmetatable(img).__gc
	local calls = 0
	print("image destroyed", try(img.mapPixel, img, function(x)
		calls = calls + 1
		if x == 1 then gc(img) end
		return 1, 2, 3, 4
	end), calls)

	local image = vemo.image
	local newFile = vemo.filesystem.newFile
	vemo.filesystem.newFile = function(name)
		local proxy = vemo._modules.image
		getmetatable(proxy).__gc(proxy)
		return newFile(name)
	end
	print("module gone", try(image.newImageData, "missing.png"))
	vemo.filesystem.newFile = newFile
end
