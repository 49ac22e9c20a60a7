-- A game that gives a module's instance back by hand (calling its proxy's __gc) keeps the
-- module's functions: they must fail with an error, never run on the instance that is gone.
local args = {
	event = {push = {"q"}},
	keyboard = {isDown = {"a"}, setKeyRepeat = {250}},
	mouse = {isDown = {"l"}, setPosition = {1, 2}, setVisible = {true}, setGrab = {false}},
	joystick = {getAxes = {0}},
}

function vemo.run()
	local iterator = vemo.event.poll()
	for _, name in ipairs({"event", "keyboard", "mouse", "joystick"}) do
		local functions = vemo[name]
		local proxy = vemo._modules[name]
		getmetatable(proxy).__gc(proxy)
		local names = {}
		for f in pairs(functions) do names[#names + 1] = f end
		table.sort(names)
		for _, f in ipairs(names) do
			local given = args[name][f] or (name == "joystick" and {0, 0}) or {}
			local ok, err = pcall(functions[f], unpack(given))
			-- The error's position depends on how the game was loaded: leave it out.
			print(name .. "." .. f .. ": " .. (ok and "no error" or (err:gsub("^.-:%d+: ", ""))))
		end
	end
	local ok, err = pcall(iterator)
	print("poll's iterator: " .. (ok and "no error" or (err:gsub("^.-:%d+: ", ""))))
end
