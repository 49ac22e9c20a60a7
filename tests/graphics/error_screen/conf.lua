function vemo.conf(t)
	for k in pairs(t.modules) do t.modules[k] = false end
	t.modules.graphics = true
	t.modules.event = true
end
