-- setVisible and setGrab take the Lua truth of their argument; isDown refuses names
-- outside the seven without error.
require("vemo.mouse")

local function try(label, f)
	local ok, err = pcall(f)
	-- The error's position depends on how the game was loaded: leave it out.
	print(label .. ": " .. (ok and "no error" or (err:gsub("^.-:%d+: ", ""))))
end

function vemo.run()
	local m = vemo.mouse
	print("visible at start: " .. tostring(m.isVisible()))
	local flags = {
		{"()", function() m.setVisible() end},
		{"(true)", function() m.setVisible(true) end},
		{"(nil)", function() m.setVisible(nil) end},
		{"(0)", function() m.setVisible(0) end},
		{"(false)", function() m.setVisible(false) end},
		{"('')", function() m.setVisible("") end},
	}
	for _, f in ipairs(flags) do
		f[2]()
		print("setVisible" .. f[1] .. ": " .. tostring(m.isVisible()))
	end
	-- Grabbing needs a window; without one the input stays free.
	m.setGrab(true)
	print("grabbed without a window: " .. tostring(m.isGrabbed()))

	for _, name in ipairs({"l", "m", "r", "wu", "wd", "x1", "x2", "left", "L", "x3", ""}) do
		print("isDown('" .. name .. "'): " .. tostring(m.isDown(name)))
	end
	try("isDown()", function() m.isDown() end)
	try("isDown({})", function() m.isDown({}) end)
	try("setPosition(1)", function() m.setPosition(1) end)
	try("setPosition('a', 1)", function() m.setPosition("a", 1) end)
end
