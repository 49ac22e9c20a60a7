-- Only the main state, where the filesystem was first opened, finds game modules.
function vemo.run()
	print("main", require("game.enemy"))
	local t = vemo.thread.newThread("worker", "worker.lua")
	t:start()
	local main = vemo.thread.getThread("main")
	print("thread required", main:demand("required"))
	print("thread searched the game", main:demand("searched"))
	print("thread read", main:demand("read"))
	t:wait()
end
