-- Fonts from a font file: by name, as a File, as a FileData; each made like the built-in one.
local g = vemo.graphics
local builtin = g.newFont(vemo._vera_ttf, 20)

local function same(f)
	return f:getHeight() == builtin:getHeight() and f:getWidth("Hello, World") == builtin:getWidth("Hello, World")
end

print("newFont of a name", same(g.newFont("vera.ttf", 20)))
print("newFont of a File", same(g.newFont(vemo.filesystem.newFile("vera.ttf"), 20)))
print("newFont of a FileData", same(g.newFont(vemo.filesystem.newFileData(vemo.filesystem.read("vera.ttf"), "v.ttf"), 20)))

-- setFont of a name without a size takes 12.
g.setFont("vera.ttf")
print("setFont of a name", g.getFont():getHeight() == g.newFont(12):getHeight())
g.setFont(vemo.filesystem.newFile("vera.ttf"), 20)
print("setFont of a File", same(g.getFont()))

-- Once per frame: every replaced font, and the bytes of its file, go away.
for frame = 1, 30 do
	g.setFont("vera.ttf", 8 + frame % 3)
	g.print("frame " .. frame, 0, 0)
	collectgarbage()
end
print("after the frames", g.getFont():getHeight() == g.newFont(8):getHeight())

local ok, err = pcall(g.newFont, "missing.ttf", 12)
print("missing file", err)
ok, err = pcall(g.newFont, "main.lua", 12)
print("not a font", err)
ok, err = pcall(g.newFont, "vera.ttf")
print("no size", err)

function vemo.run() end
