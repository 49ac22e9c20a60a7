-- XPM pictures cut short at every length, or damaged in other ways, give a picture or an
-- error: never a crash. An intact one decodes to its pixels.
require("vemo.image")

local function xpm(w, h, cpp, colours, rows)
	local out = {'/* XPM */\nstatic char * pic_xpm[] = {\n', ('"%d %d %d %d",\n'):format(w, h, #colours, cpp)}
	for _, c in ipairs(colours) do out[#out + 1] = '"' .. c .. '",\n' end
	for i, r in ipairs(rows) do out[#out + 1] = '"' .. r .. '"' .. (i < #rows and ',\n' or '};\n') end
	return table.concat(out)
end

-- One character a pixel, a palette of three.
local small = xpm(4, 3, 1, {"  c None", ". c #FF0000", "+ c blue"}, {" .+ ", "..++", " .. "})
-- Two characters a pixel.
local pairs2 = xpm(3, 2, 2, {"aa c #102030", "ab c #405060"}, {"aaabaa", "ababab"})
-- More colours than a palette holds: a 32-bit picture.
local COLOURS = 257
local keys, colours = {}, {}
for i = 0, COLOURS - 1 do
	keys[i] = string.char(65 + math.floor(i / 26), 97 + i % 26)
	colours[#colours + 1] = ("%s c #%02X%02X07"):format(keys[i], i % 256, math.floor(i / 2))
end
local rows = {}
for y = 0, 1 do
	local r = {}
	for x = 0, 4 do r[#r + 1] = keys[(x * 37 + y * 101) % COLOURS] end
	rows[#rows + 1] = table.concat(r)
end
local many = xpm(5, 2, 2, colours, rows)
-- The 32-bit reader has no table of single characters, and its colour lines all read
-- alike: their bytes are changed only around the header, the first colours and the rows.
local function changing(s, i)
	return s ~= many or i <= 120 or i > #many - 100
end

local decode, tally = dofile(arg[1] .. "/../damage.lua")

local function pixels(img)
	local out = {}
	for y = 0, img:getHeight() - 1 do
		for x = 0, img:getWidth() - 1 do out[#out + 1] = table.concat({img:getPixel(x, y)}, ",") end
	end
	return table.concat(out, " ")
end

function vemo.run()
	local samples = {{"small", small}, {"pairs", pairs2}, {"many", many}}
	for _, s in ipairs(samples) do
		local img, err = decode(s[2], "pic.xpm")
		print(s[1], img and pixels(img):sub(1, 200) or err)

		-- Every length from nothing to one byte short.
		local cut = {}
		for n = 0, #s[2] - 1 do cut[#cut + 1] = s[2]:sub(1, n) end
		print(s[1], "cut", tally(cut, "pic.xpm"))

		-- Every byte replaced in turn by a quote, a zero byte, a letter with no colour and a space.
		local changed = {}
		for i = 1, #s[2] do
			if changing(s[2], i) then
			for _, b in ipairs({'"', "\0", "x", " "}) do
				changed[#changed + 1] = s[2]:sub(1, i - 1) .. b .. s[2]:sub(i + 1)
			end
			end
		end
		print(s[1], "changed", tally(changed, "pic.xpm"))
	end

	-- Damage that a cut or a changed byte does not make.
	local cases = {
		{"pixel of no colour", xpm(2, 1, 1, {". c #FF0000"}, {".#"})},
		{"colour line without colour", xpm(2, 1, 1, {".", "# c #00FF00"}, {".#"})},
		{"colour line shorter than its key", xpm(2, 1, 2, {"a", "bb c #00FF00"}, {"bbbb"})},
		{"rows missing", xpm(2, 5, 1, {". c #FF0000"}, {"..", ".."})},
		{"rows shorter than the width", xpm(9, 2, 1, {". c #FF0000"}, {"..", ".."})},
		{"zero width", xpm(0, 1, 1, {". c #FF0000"}, {""})},
		{"negative height", xpm(1, -1, 1, {". c #FF0000"}, {"."})},
		{"no header numbers", '/* XPM */\n"x y z"\n'},
		{"palette wider than a surface", xpm(70000, 1, 1, {". c #FF0000"}, {("."):rep(70000)})},
		{"colours wider than a surface", xpm(20000, 2, 2, colours, {rows[1]:rep(4000), rows[2]:rep(4000)})},
		{"huge numbers", xpm(2, 1, 1, {". c #FF0000"}, {".."}):gsub('"2 1 1 1"', '"99999999999 99999999999 99999999999 99999999999"')},
		{"magic only", "/* XPM */"},
	}
	for _, c in ipairs(cases) do
		local img, err = decode(c[2], "pic.xpm")
		print(c[1], img and ("picture %dx%d"):format(img:getWidth(), img:getHeight()) or err)
	end
end
