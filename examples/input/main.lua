-- Input: what the keyboard, the mouse and the joysticks report, as events and as state.
-- Events reach the callbacks below once per frame; the is... and get... functions answer
-- the state at the moment of the call.

local log = {} -- the last events, newest first
local held = {} -- keys pressed and not yet released, by name

local function note(text)
	table.insert(log, 1, text)
	log[9] = nil
end

function vemo.load()
	-- Joysticks are numbered from 0; every one present at start is open.
	for i = 0, vemo.joystick.getNumJoysticks() - 1 do
		note("joystick " .. i .. ": " .. tostring(vemo.joystick.getName(i)))
	end
end

-- key is a name from the key table ("a", "return", "up", " " for the space bar, "kp5",
-- "lshift"...); unicode is the typed character's code, 0 when the key types none.
function vemo.keypressed(key, unicode)
	held[key] = true
	note(string.format("pressed %q (character %d)", key, unicode))
	if key == "escape" then
		vemo.event.push("q")
	end
end

function vemo.keyreleased(key)
	held[key] = nil
	note(string.format("released %q", key))
end

-- button is "l", "m", "r", "wu" or "wd" (the wheel), "x1" or "x2".
function vemo.mousepressed(x, y, button)
	note("mouse " .. button .. " down at " .. x .. ", " .. y)
end

function vemo.mousereleased(x, y, button)
	note("mouse " .. button .. " up at " .. x .. ", " .. y)
end

-- Joystick buttons are numbered from 0 too.
function vemo.joystickpressed(joystick, button)
	note("joystick " .. joystick .. " button " .. button .. " down")
end

function vemo.joystickreleased(joystick, button)
	note("joystick " .. joystick .. " button " .. button .. " up")
end

function vemo.focus(focused)
	note(focused and "window focused" or "window lost focus")
end

function vemo.draw()
	local x, y = vemo.mouse.getPosition()
	local lines = {
		"mouse at " .. x .. ", " .. y .. (vemo.mouse.isDown("l") and "  left button down" or ""),
		-- The space bar's name is " ": isDown("space") is always false.
		"space bar " .. (vemo.keyboard.isDown(" ") and "down" or "up"),
	}
	local names = {}
	for key in pairs(held) do
		names[#names + 1] = key == " " and "space" or key
	end
	table.sort(names)
	lines[#lines + 1] = "held: " .. table.concat(names, " ")
	for j = 0, vemo.joystick.getNumJoysticks() - 1 do
		-- Axes run from -1 to 1, with a dead zone around 0; a hat answers a direction name.
		local axes = {vemo.joystick.getAxes(j)}
		for i, v in ipairs(axes) do
			axes[i] = string.format("%.2f", v)
		end
		local hat = vemo.joystick.getNumHats(j) > 0 and vemo.joystick.getHat(j, 0) or "-"
		lines[#lines + 1] = "joystick " .. j .. " axes " .. table.concat(axes, " ") .. " hat " .. hat
	end
	for _, text in ipairs(log) do
		lines[#lines + 1] = text
	end
	for i, text in ipairs(lines) do
		vemo.graphics.print(text, 4, i * 16 - 12)
	end
	-- The cursor is drawn by the system; this marks the mouse in the game's own pixels.
	vemo.graphics.circle("line", x, y, 6, 12)
end
