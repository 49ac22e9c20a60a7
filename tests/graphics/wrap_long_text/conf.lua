function vemo.conf(t)
	for k in pairs(t.modules) do t.modules[k] = false end
	t.modules.graphics = true
	t.modules.image = true
	t.modules.font = true
end
