-- A termination signal becomes a quit request once video is up.
function vemo.quit()
	print("quit requested")
end

local frames = 0
function vemo.update()
	frames = frames + 1
	if frames == 1 then
		print("sending SIGTERM")
		-- The shell's parent is this process.
		os.execute("kill -TERM $PPID")
	elseif frames > 1000 then
		print("no quit request arrived")
		vemo.event.push("q")
	end
end
