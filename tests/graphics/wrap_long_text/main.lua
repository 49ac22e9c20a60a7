-- Wrapping very long texts: one unbroken word of 300,000 letters (and one of a megabyte),
-- 100,000 short words, and short words broken by newlines. Each wraps in one pass: the
-- harness's time limit is the bound. The widths, line counts and frames were recorded
-- from the wrapping as it was first written, which took minutes on these texts.
local g = vemo.graphics

local letters = string.rep("abcdefghijklmnopqrstuvwxyzABCD", 10000)
local megabyte = string.rep("mWil", 262144)

-- Short words of one to five letters from a fixed sequence.
local seed = 12345
local function nextValue(n)
	seed = (seed * 1103515245 + 12345) % 2147483648
	return seed % n
end
local words, broken = {}, {}
for i = 1, 100000 do
	local len = 1 + nextValue(5)
	local t = {}
	for k = 1, len do
		local c = 1 + nextValue(18)
		t[k] = string.sub("etaoinshrdlucmfwyp", c, c)
	end
	words[i] = table.concat(t)
	broken[i] = words[i] .. (nextValue(40) == 0 and "\n" or (nextValue(9) == 0 and "  " or " "))
end
words = table.concat(words, " ")
broken = table.concat(broken)

-- An image font whose glyphs differ in width.
local glyphs = " etaoinshrdlucmfwypabgjkqvxzABCDW"
local widths, x = {}, 1
for k = 1, #glyphs do widths[k] = (k * 3) % 7 + 1 x = x + widths[k] + (k % 3) end
local d = vemo.image.newImageData(x, 11)
local at = 1
for k = 1, #glyphs do
	for i = 0, widths[k] - 1 do
		for y = 0, 10 do d:setPixel(at + i, y, 30 + 7 * k, 255 - 5 * k, (i * 40 + y * 20) % 256, 255) end
	end
	at = at + widths[k] + (k % 3)
end
local fonts = {{"vera 12", g.newFont(12)}, {"image font", g.newImageFont(d, glyphs)}}

local texts = {{"300,000 letters", letters}, {"100,000 words", words}, {"words and newlines", broken}}

local started = os.clock()
for _, f in ipairs(fonts) do
	for _, t in ipairs(texts) do
		for _, limit in ipairs({100, 0, -5, 1e9}) do
			local w, n = f[2]:getWrap(t[2], limit)
			print(f[1], t[1], #t[2] .. " bytes", "limit " .. limit, "width " .. w, n .. " lines")
		end
	end
end
local w, n = fonts[1][2]:getWrap(megabyte, 100)
print(fonts[1][1], "1 MiB word", #megabyte .. " bytes", "limit 100", "width " .. w, n .. " lines")
io.stderr:write(string.format("getWrap: %.3f s\n", os.clock() - started))

-- One frame per font and text: the three alignments, one above the other. Lines of such
-- lengths run far off the screen, where 16-bit positions bring parts of them back.
started = os.clock()
for _, f in ipairs(fonts) do
	g.setFont(f[2])
	for _, t in ipairs(texts) do
		g.clear()
		g.printf(t[2], 10, 5, 100, "left")
		g.printf(t[2], 110, 85, 97, "center")
		g.printf(t[2], 220, 165, 90, "right")
		g.present()
	end
end
g.setFont(fonts[1][2])
g.clear()
g.printf(megabyte, 10, 5, 100, "left")
g.present()
io.stderr:write(string.format("printf: %.3f s\n", os.clock() - started))

function vemo.run() end
