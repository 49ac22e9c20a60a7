-- A side of 0 lets SDL choose it: the renderer then clears the whole surface SDL gave.
-- A negative side is refused with SDL's own message. Each case shows one frame.
local g = vemo.graphics
g.setBackgroundColor(89, 157, 220)
for _, size in ipairs({{0, 0}, {0, 120}, {200, 0}, {-5, 240}, {0, 0}, {240, -1}}) do
	local ok = g.setMode(size[1], size[2])
	print(size[1] .. "x" .. size[2], ok, g.isCreated())
	g.clear()
	g.present()
end
function vemo.run() end
