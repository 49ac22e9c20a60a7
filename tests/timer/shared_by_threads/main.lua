-- Threads read the frame clock while the main state steps it, and open, render and close
-- fonts while the main state does the same: every reading is a whole frame's number, and
-- every state renders the same glyphs.
local WORKERS, ROUNDS = 4, 3000

local worker = [[
	require("vemo.timer")
	require("vemo.font")
	local main = vemo.thread.getThread("main")
	local bad, fonts = 0, {}
	for i = 1, ]] .. ROUNDS .. [[ do
		local dt, fps = vemo.timer.getDelta(), vemo.timer.getFPS()
		if type(dt) ~= "number" or dt < 0 or dt > 60 or type(fps) ~= "number" or fps < 0 then
			bad = bad + 1
		end
		if i % 300 == 0 then
			local size = 8 + (i / 300) % 4
			local r = vemo.font.newRasterizer(vemo._vera_ttf, size)
			local fd = vemo.font.newFontData(r)
			fonts[#fonts + 1] = size .. ":" .. vemo.font.newGlyphData(r, 65):getSize()
			r, fd = nil, nil
			collectgarbage()
		end
	end
	main:send("done " .. vemo._curthread:getName(), bad .. " " .. table.concat(fonts, " "))
]]

function vemo.run()
	local main = vemo._curthread
	local threads = {}
	for i = 1, WORKERS do
		threads[i] = vemo.thread.newThread("reader" .. i, vemo.filesystem.newFileData(worker, "reader.lua"))
		threads[i]:start()
	end

	local steps = 0
	for w = 1, WORKERS do
		local got
		repeat
			vemo.timer.step()
			steps = steps + 1
			if steps % 500 == 0 then
				local size = 8 + (steps / 500) % 4
				vemo.font.newFontData(vemo.font.newRasterizer(vemo._vera_ttf, size))
				collectgarbage()
			end
			got = main:receive("done reader" .. w)
			local err = threads[w]:peek("error")
			if err then print("reader" .. w, err) return end
		until got
		threads[w]:wait()
		local bad, rest = got:match("^(%d+) ?(.*)$")
		local same = true
		for size, n in rest:gmatch("(%d+):(%d+)") do
			local r = vemo.font.newRasterizer(vemo._vera_ttf, tonumber(size))
			if vemo.font.newGlyphData(r, 65):getSize() ~= tonumber(n) then same = false end
		end
		print("reader" .. w, "bad readings " .. bad, "same glyphs " .. tostring(same))
	end
	print("main stepped", steps > 0)
end
