-- Wrong arguments are Lua errors with fixed messages, never a crash.
local g = vemo.graphics
local img = g.newImage(vemo.image.newImageData(4, 4))
local quad = g.newQuad(0, 0, 2, 2, 4, 4)
local font = g.newFont(10)

local cases = {
	{"draw a quad", g.draw, quad},
	{"draw a number", g.draw, 5},
	{"draw nothing", g.draw},
	{"draw an io file", g.draw, io.stdout},
	{"drawq without x", g.drawq, img, quad},
	{"drawq of a quad", g.drawq, quad, quad, 0, 0},
	{"drawq with an image as quad", g.drawq, img, img, 0, 0},
	{"line of three numbers", g.line, 1, 2, 3},
	{"line of five numbers", g.line, 1, 2, 3, 4, 5},
	{"line of a string", g.line, "x"},
	{"line of an odd table", g.line, {1, 2, 3}},
	{"polygon of four numbers", g.polygon, "line", 1, 2, 3, 4},
	{"polygon of seven numbers", g.polygon, "line", 1, 2, 3, 4, 5, 6, 7},
	{"polygon of an odd table", g.polygon, "line", {1, 2, 3}},
	{"polygon of a string", g.polygon, "line", "1, 2"},
	{"polygon in no mode", g.polygon, "dotted", 1, 2, 3, 4, 5, 6},
	{"polygon of a mode alone", g.polygon, "fill"},
	{"rectangle in no mode", g.rectangle, "solid", 0, 0, 1, 1},
	{"circle in no mode", g.circle, "ring", 0, 0, 1, 1},
	{"triangle in no mode", g.triangle, "outline", 0, 0, 1, 1, 2, 2},
	{"circle without segments", g.circle, "fill", 0, 0, 1},
	{"rectangle of a non-number", g.rectangle, "fill", 0, "x", 1, 1},
	{"print1 of seven arguments", g.print1, "x", 0, 0, 0, 1, 1, 1},
	{"print1 of two arguments", g.print1, "x", 0},
	{"printf1 in no alignment", g.printf1, "x", 0, 0, 100, "middle"},
	{"printf1 with a nil alignment", g.printf1, "x", 0, 0, 100, nil, n = 5},
	{"newImage of a quad", g.newImage, quad},
	{"newImage of a missing file", g.newImage, "missing.png"},
	{"newFont1 of a quad", g.newFont1, quad},
	{"newFont of the built-in font without a size", g.newFont, vemo._vera_ttf},
	{"setFont of an image", g.setFont, img},
	{"newImageFont of a quad", g.newImageFont, quad, "ab"},
	{"newImageFont without glyphs", g.newImageFont, vemo.image.newImageData(4, 4)},
	{"Image:getWidth of a quad", img.getWidth, quad},
	{"Quad:getViewport of an image", quad.getViewport, img},
	{"Quad:setViewport short", quad.setViewport, quad, 1, 2, 3},
	{"Font:getWidth of nil", font.getWidth, nil, "x"},
	{"Font:getWrap without a limit", font.getWrap, font, "x"},
	{"setColor of two values", g.setColor, 1, 2},
	{"setMode without a height", g.setMode, 320},
	{"newQuad of five values", g.newQuad, 1, 2, 3, 4, 5},
}

for _, c in ipairs(cases) do
	local ok, err = pcall(c[2], unpack(c, 3, c.n and c.n + 2 or table.maxn(c)))
	-- The Lua halves add their own position; only the message matters here.
	err = string.gsub(tostring(err), '^%[string "graphics.lua"%]:%d+: ', "")
	print(c[1] .. ": " .. (ok and "no error" or err))
end

function vemo.run() end
