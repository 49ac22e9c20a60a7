function vemo._openConsole()
	print("console opened")
end
function vemo.run()
	print("mounted g", (string.gsub(vemo.filesystem.getSaveDirectory(), "^.*//", "~//")),
		"console", tostring(vemo.arg.options.console.set))
end
