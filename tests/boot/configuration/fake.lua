-- Put in front of each variant's conf.lua: module requires are logged and answered by
-- stand-ins; the graphics stand-in logs the screen set-up.
CHECK, SETMODE = true, true
local required = {}
local graphics = {
	checkMode = function(w, h, f) print("checkMode", w, h, f) return CHECK end,
	setMode = function(w, h, f, v, a) print("setMode", w, h, f, v, a) return SETMODE end,
	setCaption = function(t) print("setCaption", t) end,
	isCreated = function() return false end,
}
local real = require
function require(name)
	local m = string.match(name, "^vemo%.(.+)$")
	if m then
		table.insert(required, m)
		vemo[m] = m == "graphics" and graphics or {}
		return true
	end
	return real(name)
end
function vemo.run()
	print("required", table.concat(required, " "))
	print("handlers", vemo.handlers ~= nil)
end
