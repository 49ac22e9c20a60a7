function vemo.conf(t)
	for k in pairs(t.modules) do t.modules[k] = false end
	t.identity = "many/copies/of/a/game"
end
