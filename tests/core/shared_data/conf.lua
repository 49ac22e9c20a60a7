function vemo.conf(t)
	for k in pairs(t.modules) do t.modules[k] = false end
	t.modules.image = true
	t.modules.thread = true
end
