-- What vemo.nogame installs and the configuration its vemo.conf makes of the defaults.
local function keys(t)
	local set = {}
	for k in pairs(t) do
		set[k] = true
	end
	return set
end

local function added(before, after)
	local list = {}
	for k in pairs(after) do
		if not before[k] then
			list[#list + 1] = tostring(k)
		end
	end
	table.sort(list)
	return table.concat(list, " ")
end

local fields, globals = keys(vemo), keys(_G)
vemo.nogame()
print("vemo.nogame defines: " .. added(fields, keys(vemo)))
print("new globals: " .. added(globals, keys(_G)))

local conf = vemo.conf
function vemo.conf(t)
	conf(t)
	print("title: " .. t.title)
	print("author: " .. t.author .. ", version: " .. t.version)
	local s = t.screen
	print(string.format("screen: %d x %d, fullscreen %s, vsync %s, fsaa %d",
		s.width, s.height, tostring(s.fullscreen), tostring(s.vsync), s.fsaa))
	local names = {}
	for k in pairs(t.modules) do
		names[#names + 1] = k
	end
	table.sort(names)
	for _, k in ipairs(names) do
		print("modules." .. k .. " = " .. tostring(t.modules[k]))
	end
	print("console: " .. tostring(t.console) .. ", identity: " .. tostring(t.identity))
end
