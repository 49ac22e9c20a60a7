-- The font functions as games see them: the Lua halves, the current font, measuring.
local g = vemo.graphics

-- Nothing is current at first: getFont returns no value at all.
print("getFont values before any font", select("#", g.getFont()))

-- The first print installs the built-in font at size 12, then print is the native half.
print("print is print1 before", g.print == g.print1)
g.print("hello", 0, 0)
print("print is print1 after", g.print == g.print1)
print("font after print", select("#", g.getFont()), g.getFont():type())
print("same height as newFont(12)", g.getFont():getHeight() == g.newFont(12):getHeight())
print("printf is printf1 before", g.printf == g.printf1)
g.printf("hello", 0, 0, 100)
print("printf is printf1 after", g.printf == g.printf1)

-- A number alone means the built-in font at that size.
local a, b = g.newFont(14), g.newFont(vemo._vera_ttf, 14)
print("newFont(14) is the built-in font at 14", a:getHeight() == b:getHeight(),
	a:getWidth("Hello") == b:getWidth("Hello"), a:getHeight() ~= g.newFont(20):getHeight())
g.setFont(20)
print("setFont(20)", g.getFont():getHeight() == g.newFont(20):getHeight())
g.setFont(a)
print("setFont of a Font", g.getFont():getHeight() == a:getHeight())

-- An image font, 15 pixels tall, every advance 10 (9 columns and a spacer each).
local glyphs = " abc\nx"
local d = vemo.image.newImageData(1 + 10 * #glyphs, 15)
d:mapPixel(function(x, y)
	if x % 10 == 0 then return 255, 0, 255, 255 end
	return 200, 100, 50, 255
end)
local tiles = g.newImageFont(d, glyphs)
print("spacer pixels cleared", table.concat({d:getPixel(0, 0)}, " "), table.concat({d:getPixel(10, 7)}, " "),
	"glyph pixel kept", table.concat({d:getPixel(1, 7)}, " "))
print("type", tiles:type(), tiles:typeOf("Font"), tiles:typeOf("Object"), tiles:typeOf("Drawable"))

print("line height", tiles:getLineHeight(), "height", tiles:getHeight())
tiles:setLineHeight(2)
print("line height", tiles:getLineHeight(), "height", tiles:getHeight())
tiles:setLineHeight(1.25)

local widths = {"", "a", "abc", "a b", "a\nb", "zzz", "x"}
for _, s in ipairs(widths) do
	print(string.format("width %q", s), tiles:getWidth(s))
end

-- Wrapping: the widest line and the number of lines.
local wraps = {
	{"", 100},
	{"aa bb", 25},
	{"aa bb", 50},
	{"a\nb", 1000},
	{"a b c", 0},
	{"abcabc", 20},
	{"ab ab ab", 35},
	{"a  b", 15},
}
for _, w in ipairs(wraps) do
	print(string.format("wrap %q in %d", w[1], w[2]), tiles:getWrap(w[1], w[2]))
end

-- Image fonts from a file name, a File and a Data too.
for _, source in ipairs({"tiles.png", vemo.filesystem.newFile("tiles.png"),
		vemo.filesystem.newFileData(vemo.filesystem.read("tiles.png"), "tiles.png")}) do
	local f = g.newImageFont(source, "ab")
	print("image font from " .. type(source) .. (type(source) == "userdata" and source:type() or ""),
		string.format("%g", f:getHeight() * f:getLineHeight()), f:getWidth("ab"), f:getWidth("ba"))
end

function vemo.run() end
