-- Another Lua state pushes while this one blocks in wait: both use the one event module.
function vemo.load()
	for _ in vemo.event.poll() do end -- whatever opening the window queued
	local t = vemo.thread.newThread("pusher", "pusher.lua")
	t:start()
	local codes, other = {}, 0
	while true do
		local e, key, code = vemo.event.wait()
		if e == "kr" then break end
		if e == "kp" and key == "a" then codes[#codes + 1] = code else other = other + 1 end
	end
	t:wait()
	local inOrder = true
	for i, code in ipairs(codes) do inOrder = inOrder and code == i end
	print(#codes .. " presses, in order: " .. tostring(inOrder) .. ", other events: " .. other ..
		", refused by the thread: " .. tostring(vemo._curthread:receive("refused")))
	print("thread error: " .. tostring(t:receive("error")))
	vemo.event.push("q")
end
