-- Types a word, a new line and a shifted character, deletes one, and goes through every
-- alignment with Tab (back to "left" after the third).
local input = {frames = 300}
local presses = {
	{"h", 104}, {"i", 105}, {"return", 13}, {"1", 33}, {"backspace", 8},
	{"tab", 9}, {"tab", 9}, {"tab", 9},
}
for i, p in ipairs(presses) do
	input[#input + 1] = {i * 10, "kp", p[1], p[2]}
	input[#input + 1] = {i * 10 + 3, "kr", p[1]}
end
return input
