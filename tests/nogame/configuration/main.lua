-- Runs after the configuration took effect: which modules it loaded and whether the screen is up.
-- The scene itself is not run here.
for _, m in ipairs({ "audio", "event", "font", "graphics", "image", "joystick", "keyboard", "mouse",
		"physics", "thread", "timer" }) do
	print(m .. " loaded: " .. tostring(vemo[m] ~= nil))
end
print("screen created: " .. tostring(vemo.graphics.isCreated()))

function vemo.run()
end
