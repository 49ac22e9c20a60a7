-- The audio module is opened in the main state again and again while a thread's state,
-- the other holder of the instance, is being closed: an instance whose last proxy goes
-- at that moment is never taken up again once it is being destroyed.
require("vemo.thread")

local function code(text)
	return vemo.filesystem.newFileData(text, "code.lua")
end

function vemo.run()
	local open = package.preload["vemo.audio"]
	local rounds = 0
	for i = 1, 300 do
		local t = vemo.thread.newThread("opener", code("require('vemo.audio') vemo.audio.setVolume(0.5)"))
		t:start()
		for j = 1, 20 do
			open()
			vemo._modules.audio = nil
			collectgarbage()
		end
		t:wait()
		if not t:peek("error") then rounds = rounds + 1 end
		t = nil
		collectgarbage()
	end
	-- Whichever instance survived still answers.
	open()
	vemo.audio.setVolume(0.25)
	print("rounds", rounds, vemo.audio.getVolume())
end
