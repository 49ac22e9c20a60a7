-- A state that gives its audio module proxy's reference back by hand: the functions then
-- fail with a message instead of calling a destroyed instance, and the opener makes a
-- new module.
require("vemo.audio")

local function try(f, ...)
	local ok, err = pcall(f, ...)
	if ok then return "ok" end
	return (tostring(err):gsub("^[^:]*:%d+: ", ""))
end

function vemo.run()
	local audio = vemo.audio
	local proxy = vemo._modules.audio
	getmetatable(proxy).__gc(proxy)

	local cases = {
		{"getVolume"}, {"setVolume", 0.5}, {"getNumSources"}, {"stop"}, {"pause"},
		{"resume"}, {"rewind"}, {"getPosition"}, {"setPosition", 1, 2, 3}, {"getOrientation"},
		{"setOrientation", 1, 2, 3, 4, 5, 6}, {"getVelocity"}, {"setVelocity", 1, 2, 3},
		{"record"}, {"getRecordedData"}, {"stopRecording"}, {"stopRecording", false},
		{"newSource1", 1},
	}
	for _, case in ipairs(cases) do
		print(case[1], try(audio[case[1]], unpack(case, 2)))
	end

	package.preload["vemo.audio"]()
	vemo.audio.setVolume(0.25)
	print("reopened", vemo.audio.getVolume(), try(audio.getVolume))
end
