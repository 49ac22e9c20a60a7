-- With no joystick attached every query answers "nothing there" without error.
require("vemo.event")
require("vemo.joystick")

local function show(label, ...)
	local t = {}
	for i = 1, select("#", ...) do t[#t + 1] = tostring((select(i, ...))) end
	print(label .. ": " .. select("#", ...) .. " [" .. table.concat(t, " ") .. "]")
end

local function try(label, f)
	-- The error's position depends on how the game was loaded: leave it out.
	local ok, err = pcall(f)
	print(label .. ": " .. (ok and "no error" or (err:gsub("^.-:%d+: ", ""))))
end

function vemo.run()
	local j = vemo.joystick
	show("getNumJoysticks", j.getNumJoysticks())
	for _, i in ipairs({0, 1, -1, 4294967296}) do
		show("joystick " .. i, j.getName(i), j.open(i), j.isOpen(i), j.getNumAxes(i), j.getNumBalls(i),
			j.getNumButtons(i), j.getNumHats(i), j.getAxis(i, 0), j.isDown(i, 0), j.getHat(i, 0))
		show("getAxes " .. i, j.getAxes(i))
		show("getBall " .. i, j.getBall(i, 0))
		j.close(i)
	end

	try("getAxes()", function() j.getAxes() end)
	try("getAxes(0, 0)", function() j.getAxes(0, 0) end)
	try("getBall(0)", function() j.getBall(0) end)
	try("getBall(0, 0, 0)", function() j.getBall(0, 0, 0) end)
	try("getName()", function() j.getName() end)
	try("open('x')", function() j.open("x") end)
	try("getAxis(0)", function() j.getAxis(0) end)
	try("isDown(0, nil)", function() j.isDown(0, nil) end)
	try("getHat({}, 0)", function() j.getHat({}, 0) end)
	try("close()", function() j.close() end)
end
