-- The default main loop: load, then per frame step, update, clear and draw, the
-- frame's events, sleep and present; "q" ends it unless vemo.quit says no.
local function log(...) print("  " .. table.concat({...}, " ")) end
local quits = 0

function vemo.load(a) print("load", a == arg) end
function vemo.update(dt) log("update", dt) end
function vemo.draw() log("draw") end
function vemo.keypressed(k, u) log("keypressed", k, u) end
function vemo.keyreleased(k, extra) log("keyreleased", k, tostring(extra)) end
function vemo.mousepressed(x, y, b) log("mousepressed", x, y, b) end
function vemo.mousereleased(x, y, b) log("mousereleased", x, y, b) end
function vemo.joystickpressed(j, b) log("joystickpressed", j, b) end
function vemo.joystickreleased(j, b) log("joystickreleased", j, b) end
function vemo.focus(f) log("focus", tostring(f)) end
function vemo.quit()
	quits = quits + 1
	log("quit", quits)
	return quits == 1
end
