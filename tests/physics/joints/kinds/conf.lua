function vemo.conf(t)
	for k in pairs(t.modules) do t.modules[k] = false end
	t.modules.physics = true
end
