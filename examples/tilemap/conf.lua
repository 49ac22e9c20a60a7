function vemo.conf(t)
	t.title = "Tile map"
	-- The save directory is ~/.vemo/ and the identity. Without this line it would be named
	-- after the game's folder or zip ("tilemap" and "tilemap.zip" are two different ones),
	-- and a game fused to the executable could not save at all.
	t.identity = "tilemap-example"
	-- Modules the game does not use need not load.
	t.modules.physics = false
	t.modules.joystick = false
end
