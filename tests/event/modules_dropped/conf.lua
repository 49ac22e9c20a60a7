function vemo.conf(t)
	for k in pairs(t.modules) do t.modules[k] = false end
	t.modules.event = true
	t.modules.keyboard = true
	t.modules.mouse = true
	t.modules.joystick = true
end
