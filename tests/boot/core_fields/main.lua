-- What the core opener puts in vemo and package.preload.
function vemo.run()
	print(vemo._version, vemo._version_string, vemo._version_codename, vemo._exe)
	print(table.concat(vemo._version_compat, ","), #vemo._version_compat)

	local names = {
		"belt_tooth", "belt_track", "bubble", "bush01", "bush02", "knoll01", "knoll02", "knoll03",
		"knoll04", "vemo", "star", "tree01", "turret_body", "turret_cannon", "wheel_0", "wheel_1",
		"wheel_2", "wheel_3", "wheel_4", "wheel_5", "wheel_6", "wheel_7", "wheel_8", "wheel_9",
	}
	local pngs = 0
	for _, n in ipairs(names) do
		if type(vemo["_" .. n .. "_png"]) == "userdata" then pngs = pngs + 1 end
	end
	print("pictures", pngs, type(vemo._vera_ttf))

	-- The resources carry no methods: indexing them is Lua's own error.
	local ok, err = pcall(function() return vemo._vera_ttf:getSize() end)
	print(ok, (err:gsub("^.-:%d+: ", "")))
	print(getmetatable(vemo._vera_ttf).__gc, getmetatable(vemo._vera_ttf).typeOf)

	-- The boot script has required "vemo" already; a fresh require runs the opener again
	-- and makes fresh resource objects.
	local before = vemo._bubble_png
	print(require("vemo"), rawequal(before, vemo._bubble_png))
	package.loaded.vemo = nil
	print(require("vemo"), rawequal(before, vemo._bubble_png))

	local keys = {}
	for k in pairs(package.preload) do keys[#keys + 1] = k end
	table.sort(keys)
	print(#keys)
	print(table.concat(keys, " "))

	-- No sound module exists under that name.
	local ok2, err2 = pcall(require, "vemo.sound")
	print(ok2, err2:match("^module 'vemo.sound' not found") ~= nil)
end
