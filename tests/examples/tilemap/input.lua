-- Walks from the start to the nearest coin (four down, two right, two up), bumps into a
-- wall, and quits: the score of 1 beats the best of a fresh save directory.
local input = {frames = 300}
local keys = {"down", "down", "down", "down", "right", "right", "up", "up", "left"}
for i, key in ipairs(keys) do
	input[#input + 1] = {i * 10, "kp", key, 0}
	input[#input + 1] = {i * 10 + 5, "kr", key}
end
return input
