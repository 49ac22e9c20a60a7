-- One thread object sent to several threads, which start, wait for, kill and message it
-- all at once while the main state does the same: every run ends, nothing is lost twice.
require("vemo.thread")

local CONTROLLERS, ROUNDS = 3, 40

local controller = [[
	local me, main = vemo._curthread, vemo.thread.getThread("main")
	local target = me:demand("target")
	local ok, err = pcall(function()
		for round = 1, ]] .. ROUNDS .. [[ do
			target:send("from " .. me:getName(), round)
			target:start()
			if round % 3 == 0 then target:kill() else target:wait() end
			target:peek("count")
			target:receive("echo")
			local same = vemo.thread.getThread("target")
			if same then same:getName() end
			if round % 10 == 0 then
				for name, t in pairs(vemo.thread.getThreads()) do t:getName() end
				collectgarbage()
			end
		end
	end)
	target = nil
	collectgarbage()
	main:send("done " .. me:getName(), ok or tostring(err))
]]

-- The shared thread's own code: a short job that also uses its mailbox.
local job = [[
	local me = vemo._curthread
	me:send("count", (me:peek("count") or 0) + 1)
	me:send("echo", me:peek("from controller1") or 0)
	for i = 1, 200 do local x = i * i end
]]

function vemo.run()
	local main = vemo._curthread
	local target = vemo.thread.newThread("target", vemo.filesystem.newFileData(job, "job.lua"))
	local threads = {}
	for k = 1, CONTROLLERS do
		local t = vemo.thread.newThread("controller" .. k, vemo.filesystem.newFileData(controller, "controller.lua"))
		t:send("target", target)
		t:start()
		threads[k] = t
	end
	for round = 1, ROUNDS do
		target:start()
		if round % 4 == 0 then target:kill() else target:wait() end
		target:receive("echo")
	end
	for k = 1, CONTROLLERS do
		print("controller" .. k, main:demand("done controller" .. k))
		threads[k]:wait()
	end
	target:wait()
	print("ran at least once", target:peek("count") ~= nil)
	print("error", target:peek("error"))
	target = nil
	collectgarbage()
	print("gone", vemo.thread.getThread("target"))
end
