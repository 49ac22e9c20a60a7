-- A game that takes away what the boot script calls its main loop with: the error that
-- follows gets past the script's own guards. The program must still close its Lua state
-- (the finaliser below runs) and end normally.
local closing = newproxy(true)
getmetatable(closing).__gc = function()
	print("state closed")
end
keep = closing

function vemo.run()
	print("run must not be reached")
end
xpcall = nil
