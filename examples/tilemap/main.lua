-- A tile map drawn from quads of one tile sheet, a player moved one tile per key press,
-- coins to pick up, and the best score kept in the save directory.

local TILE = 16
local map = {
	"####################",
	"#........#........*#",
	"#.####.#.#.######..#",
	"#.#*...#...#....#..#",
	"#.#.######.#.##.#..#",
	"#...#......#.#*.#..#",
	"###.#.######.####..#",
	"#*..#....*.........#",
	"#.#######.########.#",
	"#.......#.#......#.#",
	"#.#####.#.#.####.#.#",
	"#.#*....#...#*...#.#",
	"#.###########.####.#",
	"#..................#",
	"####################",
}

local sheet, quads
local player = {x = 2, y = 2}
local coins, score, best

-- The tile sheet is made in code here: three 16 x 16 tiles side by side. A game would
-- usually load a picture instead: vemo.graphics.newImage("tiles.png").
local function makeSheet()
	local data = vemo.image.newImageData(TILE * 3, TILE)
	data:mapPixel(function(x, y, r, g, b, a)
		local tile = math.floor(x / TILE)
		local u, v = x % TILE, y
		if tile == 0 then -- floor
			return 40, 40, 60, 255
		elseif tile == 1 then -- wall, with a border
			if u == 0 or v == 0 then
				return 150, 150, 170, 255
			end
			return 100, 100, 120, 255
		end
		-- a coin: a yellow disc on a transparent square
		local dx, dy = u - 7.5, v - 7.5
		if dx * dx + dy * dy < 25 then
			return 250, 210, 60, 255
		end
		return 0, 0, 0, 0
	end)
	return vemo.graphics.newImage(data)
end

local function loadBest()
	-- Reading looks in the save directory first, then in the game's own files.
	if vemo.filesystem.exists("highscore.txt") then
		return tonumber((vemo.filesystem.read("highscore.txt"))) or 0
	end
	return 0
end

local function saveBest()
	-- Writing goes to the save directory, which is made on the first write.
	vemo.filesystem.write("highscore.txt", tostring(best))
end

function vemo.load()
	sheet = makeSheet()
	-- A quad is a rectangle of the sheet: x, y, width, height, then the sheet's size.
	local w, h = sheet:getWidth(), sheet:getHeight()
	quads = {
		["."] = vemo.graphics.newQuad(0, 0, TILE, TILE, w, h),
		["#"] = vemo.graphics.newQuad(TILE, 0, TILE, TILE, w, h),
		["*"] = vemo.graphics.newQuad(TILE * 2, 0, TILE, TILE, w, h),
	}
	coins = {}
	for y, row in ipairs(map) do
		for x = 1, #row do
			if row:sub(x, x) == "*" then
				coins[y * 100 + x] = true
			end
		end
	end
	score = 0
	best = loadBest()
	vemo.graphics.setFont(12)
end

local moves = {up = {0, -1}, down = {0, 1}, left = {-1, 0}, right = {1, 0}}

function vemo.keypressed(key, unicode)
	local move = moves[key]
	if not move then
		if key == "escape" then
			vemo.event.push("q")
		end
		return
	end
	local x, y = player.x + move[1], player.y + move[2]
	if map[y]:sub(x, x) ~= "#" then
		player.x, player.y = x, y
		if coins[y * 100 + x] then
			coins[y * 100 + x] = nil
			score = score + 1
		end
	end
end

-- Called when the window is closed or "q" is pushed; returning true would keep the game on.
function vemo.quit()
	if score > best then
		best = score
		saveBest()
	end
end

function vemo.draw()
	for y, row in ipairs(map) do
		for x = 1, #row do
			local c = row:sub(x, x)
			-- Coins lie on floor: the floor tile first, the coin on top while it is there.
			vemo.graphics.drawq(sheet, quads[c == "#" and "#" or "."], (x - 1) * TILE, (y - 1) * TILE)
			if c == "*" and coins[y * 100 + x] then
				vemo.graphics.drawq(sheet, quads["*"], (x - 1) * TILE, (y - 1) * TILE)
			end
		end
	end
	-- The player is a primitive, so the drawing colour applies to it.
	vemo.graphics.setColor(80, 220, 255)
	vemo.graphics.rectangle("fill", (player.x - 1) * TILE + 3, (player.y - 1) * TILE + 3, TILE - 7, TILE - 7)
	vemo.graphics.setColor(255, 255, 255)
	vemo.graphics.print("score " .. score .. "   best " .. best, 4, 226)
end
