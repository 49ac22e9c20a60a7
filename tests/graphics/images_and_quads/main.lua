-- Images from every kind of source, and quads as games see them.
local g = vemo.graphics

local sources = {
	{"a file name", "tiles.png"},
	{"a File", vemo.filesystem.newFile("tiles.png")},
	{"a FileData", vemo.filesystem.newFileData(vemo.filesystem.read("tiles.png"), "tiles.png")},
	{"an ImageData", vemo.image.newImageData("tiles.png")},
	{"a built-in picture", vemo._star_png},
}
for _, s in ipairs(sources) do
	local img = g.newImage(s[2])
	print(s[1], tostring(img), img:type(), img:getWidth(), img:getHeight(),
		img:typeOf("Image"), img:typeOf("Drawable"), img:typeOf("Object"), img:typeOf("Quad"))
end

-- The image keeps its data alive after the data's Lua value is gone.
local data = vemo.image.newImageData(3, 2)
local img = g.newImage(data)
data = nil
collectgarbage()
collectgarbage()
g.draw(img, 1, 1)
print("image of a collected data", img:getWidth(), img:getHeight())

local ok, err = pcall(g.newImage, vemo.filesystem.newFileData("not a picture", "junk.png"))
print("undecodable bytes fail", ok, err ~= nil)

local q = g.newQuad(16, 32, 8, 4, 64, 64)
print("quad", tostring(q), q:type(), q:typeOf("Quad"), q:typeOf("Drawable"))
print("viewport", q:getViewport())
q:flip()
q:flip(true, true)
q:flip(1, nil)
print("flips leave the viewport", q:getViewport())
q:setViewport(-5, 70000, -1, 0)
print("viewport stored unclamped", q:getViewport())
print("source size 0", g.newQuad(1, 2, 3, 4, 0, 0):getViewport())

function vemo.run() end
