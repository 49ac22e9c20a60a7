-- Moving the pointer: only the low 16 bits of each coordinate reach SDL.
function vemo.load()
	local m = vemo.mouse
	for _, p in ipairs({{100, 50}, {0, 0}, {319, 239}, {65636, 65586}, {65536 * 3 + 7, 1}}) do
		m.setPosition(p[1], p[2])
		local x, y = m.getPosition()
		print(string.format("setPosition(%d, %d): getPosition %d %d, getX %d, getY %d",
			p[1], p[2], x, y, m.getX(), m.getY()))
	end
	vemo.event.push("q")
end
