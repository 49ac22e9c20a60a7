-- Saves one file over and over until the game is killed: 200 numbered lines of its
-- generation and an end line. A new file being written that ever shows in a listing is
-- noted in seen.txt.
local fs = vemo.filesystem

function save(name, generation)
	local f = fs.newFile(name)
	f:open("w")
	for k = 1, 200 do
		f:write(generation .. " " .. k .. "\n")
	end
	for _, n in ipairs(fs.enumerate("")) do
		if n:find("^%.vemo") then fs.write("seen.txt", n) end
	end
	f:write("end " .. generation .. "\n")
	return f:close()
end

function saveforever(name)
	local g = 0
	while true do
		g = g + 1
		save(name, g)
	end
end
