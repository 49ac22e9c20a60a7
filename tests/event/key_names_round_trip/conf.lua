-- SDL's event queue runs only once the graphics module has started video.
function vemo.conf(t)
	for k in pairs(t.modules) do t.modules[k] = false end
	t.modules.event = true
	t.modules.graphics = true
end
