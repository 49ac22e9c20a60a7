-- Every state that opens the audio module shares its one instance.
require("vemo.thread")
require("vemo.audio")

function vemo.run()
	local main = vemo._curthread
	vemo.audio.setVolume(0.5)
	local t = vemo.thread.newThread("mixer", vemo.filesystem.newFileData([[
		local main = vemo.thread.getThread("main")
		require("vemo.audio")
		main:send("seen", vemo.audio.getVolume())
		vemo.audio.setVolume(0.1)
		vemo.audio.stop()
		main:send("set", true)
	]], "mixer.lua"))
	t:start()
	print("seen in thread", main:demand("seen"))
	main:demand("set")
	t:wait()
	print("error", t:peek("error"))
	print("read in main", vemo.audio.getVolume())
end
