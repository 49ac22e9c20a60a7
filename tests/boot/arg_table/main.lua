-- The words after the executable land at 1..n; -1 names the boot script, -2 the executable.
function vemo.run()
	print(#arg, arg[0], arg[-1])
	print(arg[-2]:match("vemo$"), arg[1]:match("[^/]+$"), arg[2], arg[3])
end
