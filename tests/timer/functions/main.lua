-- The timer's Lua functions; nothing here depends on how fast the machine is.
function vemo.run()
	local t = vemo.timer
	print("before a step", t.getDelta(), t.getFPS())
	t.step()
	local dt = t.getDelta()
	print("after a step", type(dt), dt >= 0, type(t.getFPS()))
	local now, micro = t.getTime(), t.getMicroTime()
	print("clocks", type(now), now >= 0, micro >= 0 and micro <= 86400)
	for _, ms in ipairs({0, -5, 0.9, 1.9, -1e300}) do
		t.sleep(ms)
	end
	print("sleeps returned")
	print("sleep without a number", pcall(t.sleep, "x"))
	print("sleep without anything", pcall(t.sleep))
	print("extra arguments ignored", pcall(t.step, 1, 2), (pcall(t.getDelta, {})))
	print("same instance on a second open", require("vemo.timer"), vemo._modules.timer ~= nil)
end
