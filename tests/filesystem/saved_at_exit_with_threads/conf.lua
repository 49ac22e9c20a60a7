function vemo.conf(t)
	for k in pairs(t.modules) do t.modules[k] = false end
	t.modules.thread = true
	t.identity = "atexit"
end
