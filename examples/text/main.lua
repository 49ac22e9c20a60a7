-- Text: type into a box whose text wraps at its width; Tab changes the alignment.
-- Shows printf's wrapping and alignment, Font:getWrap to size the box, and key presses
-- with the character they type.

local font
local text = "Type here. The text wraps at the width of the box, and Tab changes its alignment."
local aligns = {"left", "center", "right"}
local align = 1
local width = 200

function vemo.load()
	-- A number alone means the built-in font at that size in pixels.
	font = vemo.graphics.newFont(14)
	vemo.graphics.setFont(font)
	-- Held keys repeat: 400 ms before the first repeat, then every 50 ms.
	vemo.keyboard.setKeyRepeat(400, 50)
end

function vemo.keypressed(key, unicode)
	if key == "escape" then
		vemo.event.push("q")
	elseif key == "tab" then
		align = align % #aligns + 1
	elseif key == "backspace" then
		text = text:sub(1, -2)
	elseif key == "return" then
		text = text .. "\n"
	elseif unicode >= 32 and unicode < 256 then
		-- The character the key typed (with shift and the keyboard layout), as a code;
		-- fonts have glyphs for codes 0 to 255.
		text = text .. string.char(unicode)
	end
end

function vemo.draw()
	local x, y = 60, 40
	-- The widest line and the number of lines the text wraps into at this width.
	local widest, lines = font:getWrap(text, width)
	-- getHeight answers the font's height divided by its line height (1.25 unless set), so
	-- their product is the distance between two lines: the font's own height in pixels.
	local height = math.floor(lines * font:getHeight() * font:getLineHeight() + 0.5)
	vemo.graphics.setColor(60, 60, 90)
	vemo.graphics.rectangle("fill", x - 4, y - 4, width + 8, height + 8)
	-- Text keeps the colour of its glyphs: the drawing colour does not tint it.
	vemo.graphics.printf(text, x, y, width, aligns[align])
	vemo.graphics.print("align: " .. aligns[align] .. "   widest line: " .. widest, 4, 4)
end
