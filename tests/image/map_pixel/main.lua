-- mapPixel visits column by column, reads four results with missing ones as 0, and
-- lets the function's own errors through with the pixels already written kept.
require("vemo.image")

local function dump(img)
	local rows = {}
	for y = 0, img:getHeight() - 1 do
		local row = {}
		for x = 0, img:getWidth() - 1 do
			row[#row + 1] = table.concat({img:getPixel(x, y)}, ",")
		end
		rows[#rows + 1] = table.concat(row, " ")
	end
	return table.concat(rows, " / ")
end

local function fill(img, r, g, b, a)
	for x = 0, img:getWidth() - 1 do
		for y = 0, img:getHeight() - 1 do img:setPixel(x, y, r, g, b, a) end
	end
end

local function order()
	-- Order, and what the function sees: pixels of earlier columns and those above in
	-- its own column already hold their new values.
	local img = vemo.image.newImageData(2, 2)
	local n = 0
	local calls = {}
	img:mapPixel(function(x, y, r, g, b, a)
		n = n + 1
		calls[#calls + 1] = string.format("(%d,%d:%d,%d,%d,%d)", x, y, r, g, b, a)
		local pr = 0
		if y > 0 then pr = img:getPixel(x, y - 1) elseif x > 0 then pr = img:getPixel(x - 1, 1) end
		return n, pr, 0, 255
	end)
	print("order", table.concat(calls, " "))
	print("after", dump(img))

	-- The arguments are plain numbers.
	img:mapPixel(function(...)
		local t = {}
		for i = 1, select("#", ...) do t[i] = type((select(i, ...))) end
		print("args", select("#", ...), table.concat(t, ","))
		error("stop", 0)
	end)
end

local results = {
	{"nothing", function() end},
	{"r and g", function() return 7, 8 end},
	{"nils", function() return nil, 5, nil, 6 end},
	{"extra", function() return 1, 2, 3, 4, 5, 6 end},
	{"cut", function() return 256 + 1, -1, 300, 0.5 end},
	{"strings", function() return "9", "10", "0x10", "11" end},
}

function vemo.run()
	print("stopped", pcall(order))
	for _, c in ipairs(results) do
		local img = vemo.image.newImageData(2, 1)
		fill(img, 50, 60, 70, 80)
		img:mapPixel(c[2])
		print(c[1], dump(img))
	end

	-- A result that is no number is Lua's own argument error.
	local img = vemo.image.newImageData(1, 1)
	local ok, err = pcall(img.mapPixel, img, function() return {} end)
	print("table result", ok, err)

	-- An error in the function passes out; the pixels done so far keep their values.
	img = vemo.image.newImageData(3, 1)
	fill(img, 1, 1, 1, 1)
	local count = 0
	ok, err = pcall(img.mapPixel, img, function(x)
		count = count + 1
		if x == 1 then error("boom at " .. x, 0) end
		return 200, 201, 202, 203
	end)
	print("error", ok, err, count, dump(img))

	-- Without pixels the function is never called.
	for _, size in ipairs({ {0, 0}, {0, 3}, {3, 0} }) do
		local called = false
		vemo.image.newImageData(size[1], size[2]):mapPixel(function() called = true end)
		print("empty", size[1], size[2], called)
	end

	local bad = { {"no function", nil}, {"number", 5}, {"string", "print"}, {"table", {}} }
	for _, b in ipairs(bad) do
		print(b[1], pcall(img.mapPixel, img, b[2]))
	end
	print("not an image", pcall(img.mapPixel, vemo._vera_ttf, function() end))
end
