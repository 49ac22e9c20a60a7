-- The program ends while threads still run; it does not wait for them.
require("vemo.thread")

local function code(text)
	return vemo.filesystem.newFileData(text, "code.lua")
end

function vemo.run()
	local main = vemo._curthread
	local spin = vemo.thread.newThread("spin", code("vemo.thread.getThread('main'):send('spin', true) while true do end"))
	local block = vemo.thread.newThread("block", code("vemo.thread.getThread('main'):send('block', true) vemo._curthread:demand('never')"))
	local done = vemo.thread.newThread("done", code("vemo.thread.getThread('main'):send('done', true)"))
	spin:start()
	block:start()
	done:start()
	main:demand("spin")
	main:demand("block")
	main:demand("done")
	io.write("leaving with threads running")
	print()
end
