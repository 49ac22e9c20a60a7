-- Grabs the first box where it starts, drags it across the screen and lets go, then drops
-- two more boxes. A pushed mouse event names the button before the position:
-- "mp", button, x, y. Frames come about a millisecond apart here, so the box has hardly
-- fallen when it is grabbed.
local input = {frames = 400}
input[#input + 1] = {4, function() vemo.mouse.setPosition(60, 25) end}
input[#input + 1] = {5, "mp", "l", 60, 25}
for i = 1, 100 do
	input[#input + 1] = {5 + i, function() vemo.mouse.setPosition(60 + i, 25 + i) end}
end
input[#input + 1] = {200, "mr", "l", 160, 125}
input[#input + 1] = {220, "kp", " ", 32}
input[#input + 1] = {221, "kr", " "}
input[#input + 1] = {260, "kp", " ", 32}
return input
