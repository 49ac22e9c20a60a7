-- The configuration: called once, before the modules load, with the default table.
function vemo.conf(t)
	t.title = "Physics toy"
	t.screen.width = 320
	t.screen.height = 240
end
