-- One of each event the game shows: keys (the space bar among them), mouse buttons and
-- the wheel, joystick buttons (pushed for joystick 0 even where none is plugged in), and
-- focus; the mouse is moved too.
local input = {frames = 300}
local events = {
	{"kp", " ", 32}, {"kr", " "}, {"kp", "lshift", 0}, {"kp", "a", 65}, {"kr", "a"}, {"kr", "lshift"},
	{"mp", "l", 10, 20}, {"mr", "l", 12, 22}, {"mp", "wu", 0, 0}, {"mp", "x1", 5, 5},
	{"jp", 0, 3}, {"jr", 0, 3}, {"f", false}, {"f", true},
}
for i, e in ipairs(events) do
	input[#input + 1] = {i * 10, unpack(e)}
end
input[#input + 1] = {200, function() vemo.mouse.setPosition(100, 120) end}
return input
