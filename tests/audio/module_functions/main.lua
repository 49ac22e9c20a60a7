-- The module-wide audio functions answer although nothing plays.
require("vemo.audio")
local audio = vemo.audio

local function show(...)
	local t = {select("#", ...)}
	for i = 1, select("#", ...) do t[#t + 1] = tostring((select(i, ...))) end
	return table.concat(t, " ")
end

local function try(f, ...)
	local ok, err = pcall(f, ...)
	if ok then return "ok" end
	return (tostring(err):gsub("^[^:]*:%d+: ", ""))
end

function vemo.run()
	-- The master volume is kept as a 32-bit float.
	for _, v in ipairs({0.5, 0.25, 0.1, 0, 2, -1, 1e300}) do
		audio.setVolume(v)
		print("volume", v, audio.getVolume())
	end
	audio.setVolume(0 / 0)
	print("volume nan", audio.getVolume() ~= audio.getVolume())
	print("volume bad", try(audio.setVolume, "loud"), try(audio.setVolume))

	-- Nothing plays and nothing is counted, whatever was called.
	audio.setPosition(1, 2, 3)
	audio.setOrientation(1, 2, 3, 4, 5, 6)
	audio.setVelocity(7, 8, 9)
	audio.record()
	print("sources", audio.getNumSources())
	print("position", show(audio.getPosition()))
	print("orientation", show(audio.getOrientation()))
	print("velocity", show(audio.getVelocity()))
	print("listener bad", try(audio.setPosition, 1, 2), try(audio.setOrientation, 1, 2, 3, 4, 5, "x"),
		try(audio.setVelocity))

	-- Recording gives nothing back; asking for no data gives no result at all.
	print("recorded", show(audio.getRecordedData()))
	print("stopRecording", show(audio.stopRecording()), show(audio.stopRecording(true)),
		show(audio.stopRecording(false)), show(audio.stopRecording(0)))

	-- All sources only when called with no argument; any argument must be a Source.
	for _, name in ipairs({"stop", "pause", "resume", "rewind"}) do
		print(name, show(audio[name]()), try(audio[name], nil), try(audio[name], 1),
			try(audio[name], vemo._star_png), try(audio[name], io.stdout))
	end
	print("play", try(audio.play), try(audio.play, {}), try(audio.play, vemo._star_png))

	-- A second opening shares the instance.
	audio.setVolume(0.75)
	package.loaded["vemo.audio"] = nil
	require("vemo.audio")
	print("reopened", rawequal(audio, vemo.audio), vemo.audio.getVolume(), type(vemo.audio.newSource))
	print("instance", type(vemo._modules.audio), getmetatable(vemo._modules.audio) ~= nil)
end
