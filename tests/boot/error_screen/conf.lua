function vemo.conf(t)
	for k in pairs(t.modules) do t.modules[k] = false end
	t.modules.event = true
	t.modules.graphics = true
	t.modules.keyboard = true
	t.modules.mouse = true
end
