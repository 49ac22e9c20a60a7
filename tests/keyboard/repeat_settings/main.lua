-- What each way of calling setKeyRepeat leaves in SDL, and key names isDown refuses.
require("vemo.keyboard")

local function try(label, f)
	local ok, err = pcall(f)
	if not ok then
		-- The error's position depends on how the game was loaded: leave it out.
		print(label .. ": " .. (err:gsub("^.-:%d+: ", "")))
		return
	end
	print(label .. ": " .. table.concat({vemo.keyboard.getKeyRepeat()}, " "))
end

function vemo.run()
	local k = vemo.keyboard
	try("at start", function() end)
	try("(250)", function() k.setKeyRepeat(250) end)
	try("()", function() k.setKeyRepeat() end)
	try("(nil)", function() k.setKeyRepeat(nil) end)
	try("(0, 0) first", function() k.setKeyRepeat(0, 0) end)
	try("(-1, -1)", function() k.setKeyRepeat(-1, -1) end)
	try("(nil, 45)", function() k.setKeyRepeat(nil, 45) end)
	try("(100, 10)", function() k.setKeyRepeat(100, 10) end)
	try("('200', '20')", function() k.setKeyRepeat("200", "20") end)
	-- SDL refuses negative times other than the default marker and keeps what it had.
	try("(-5, 10)", function() k.setKeyRepeat(-5, 10) end)
	try("(0)", function() k.setKeyRepeat(0) end)
	try("('x')", function() k.setKeyRepeat("x") end)
	try("(1, {})", function() k.setKeyRepeat(1, {}) end)

	for _, name in ipairs({"escape", "esc", "scrollock", "scrolllock", "Escape", " ", "%", ""}) do
		print("isDown('" .. name .. "'): " .. tostring(k.isDown(name)))
	end
	try("isDown()", function() k.isDown() end)
	try("isDown(nil)", function() k.isDown(nil) end)
	print("isDown(5): " .. tostring(k.isDown(5)))
end
