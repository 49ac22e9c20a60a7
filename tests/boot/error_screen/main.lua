-- The error screen: the error is printed, the screen is cleared to the error colour and
-- shown, and every event but "q" and the escape key redraws it. The events are queued
-- before the error, and the drawing calls are logged on their way to the renderer.
local g = vemo.graphics
for _, name in ipairs({"clear", "present", "setBackgroundColor", "setColor"}) do
	local real = g[name]
	g[name] = function(...)
		local args = {...}
		for i = 1, select("#", ...) do args[i] = tostring(args[i]) end
		print("  " .. name .. " " .. table.concat(args, " "))
		return real(...)
	end
end
print("screen created", g.isCreated())

local case = os.getenv("CASE")
if case == "escape" then
	vemo.event.push("kp", "a", 97)
	vemo.event.push("kr", "a")
	vemo.event.push("kp", "escape", 27)
	vemo.event.push("q")
	error("init failed")
elseif case == "quit" then
	function vemo.update()
		vemo.event.push("mp", "l", 3, 4)
		vemo.event.push("q")
		error("update failed")
	end
end
