function vemo.conf(t)
	for k in pairs(t.modules) do t.modules[k] = false end
	print("conf.lua from the game")
end
