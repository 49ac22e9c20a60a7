--[[
Copyright (c) the vemo developers

This software is provided 'as-is', without any express or implied warranty. In no event
will the authors be held liable for any damages arising from the use of this software.

Permission is granted to anyone to use this software for any purpose, including
commercial applications, and to alter it and redistribute it freely, subject to the
following restrictions:

1. The origin of this software must not be misrepresented; you must not claim that you
   wrote the original software. If you use this software in a product, an acknowledgment
   in the product documentation would be appreciated but is not required.
2. Altered source versions must be plainly marked as such, and must not be
   misrepresented as being the original software.
3. This notice may not be removed or altered from any source distribution.
--]]

-- A number alone means the built-in font at that size.
local function fontSource(font, size)
	if type(font) == "number" then
		return vemo._vera_ttf, font
	end
	return font, size
end

vemo.graphics.newFont = function(font, size)
	font, size = fontSource(font, size)
	return vemo.graphics.newFont1(font, size)
end

vemo.graphics.setFont = function(font, size)
	font, size = fontSource(font, size)
	return vemo.graphics.setFont1(font, size)
end

-- The first print installs the built-in font when there is none, then gets out of the
-- way: later calls go straight to the native half.
local function ensureFont()
	if not vemo.graphics.getFont() then
		vemo.graphics.setFont(vemo._vera_ttf, 12)
	end
end

vemo.graphics.print = function(...)
	ensureFont()
	vemo.graphics.print1(...)
	vemo.graphics.print = vemo.graphics.print1
end

vemo.graphics.printf = function(...)
	ensureFont()
	vemo.graphics.printf1(...)
	vemo.graphics.printf = vemo.graphics.printf1
end
