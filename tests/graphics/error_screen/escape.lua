vemo.event.push("kp", "a", 97)
vemo.event.push("mp", "l", 10, 10)
vemo.event.push("kp", "escape", 27)
vemo.event.push("q")
function vemo.run()
	error("broken loop", 0)
end
