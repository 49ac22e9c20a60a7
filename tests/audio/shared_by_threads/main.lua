-- Every state uses the one audio module at once, as a game's mixer thread would: the
-- volume set in one state is a whole value in every other, and the module proxy sent
-- through a mailbox is the same module.
require("vemo.thread")
require("vemo.audio")

local WORKERS, ROUNDS = 3, 500

local mixer = [[
	local me, main = vemo._curthread, vemo.thread.getThread("main")
	local module = me:demand("module")
	require("vemo.audio")
	local bad = 0
	local ok, err = pcall(function()
		for round = 1, ]] .. ROUNDS .. [[ do
			vemo.audio.setVolume(round % 2 == 0 and 0.5 or 0.25)
			local v = vemo.audio.getVolume()
			if v ~= 0.5 and v ~= 0.25 then bad = bad + 1 end
			pcall(vemo.audio.play)
			vemo.audio.stop()
			vemo.audio.pause()
			vemo.audio.resume()
			vemo.audio.rewind()
			vemo.audio.setPosition(1, 2, 3)
			vemo.audio.getPosition()
			vemo.audio.setOrientation(1, 2, 3, 4, 5, 6)
			vemo.audio.getVelocity()
			if vemo.audio.getNumSources() ~= 0 then bad = bad + 1 end
			pcall(vemo.audio.newSource, "none.ogg")
			if round % 100 == 0 then collectgarbage() end
		end
	end)
	module = nil
	collectgarbage()
	main:send("done " .. me:getName(), ok and bad or tostring(err))
]]

function vemo.run()
	local main = vemo._curthread
	local threads = {}
	for k = 1, WORKERS do
		local t = vemo.thread.newThread("mixer" .. k, vemo.filesystem.newFileData(mixer, "mixer.lua"))
		t:send("module", vemo._modules.audio)
		t:start()
		threads[k] = t
	end
	local bad = 0
	for round = 1, ROUNDS do
		vemo.audio.setVolume(round % 2 == 0 and 0.25 or 0.5)
		local v = vemo.audio.getVolume()
		if v ~= 0.5 and v ~= 0.25 then bad = bad + 1 end
		vemo.audio.stop()
		vemo.audio.getOrientation()
	end
	print("main", "bad " .. bad)
	for k = 1, WORKERS do
		print("mixer" .. k, "bad " .. main:demand("done mixer" .. k))
		threads[k]:wait()
	end
	vemo.audio.setVolume(1)
	print("volume", vemo.audio.getVolume())
end
