-- Threads read the frame clock while the main state steps it, and render glyphs of one
-- rasteriser and one font that every state holds, while the main state renders them too
-- and opens and closes fonts of its own: every reading is a whole frame's number, and
-- every state gets the same glyphs.
local WORKERS, ROUNDS = 4, 3000

local worker = [[
	require("vemo.timer")
	require("vemo.font")
	local me, main = vemo._curthread, vemo.thread.getThread("main")
	local r, font = me:demand("rasterizer"), me:demand("font")
	local bad, glyphs = 0, {}
	for i = 1, ]] .. ROUNDS .. [[ do
		local dt, fps = vemo.timer.getDelta(), vemo.timer.getFPS()
		if type(dt) ~= "number" or dt < 0 or dt > 60 or type(fps) ~= "number" or fps < 0 then
			bad = bad + 1
		end
		-- A thread may step and read the clock too.
		if i % 100 == 0 then
			vemo.timer.step()
			if vemo.timer.getTime() < 0 or vemo.timer.getMicroTime() < 0 then bad = bad + 1 end
		end
		if i % 30 == 0 then
			local code = 33 + (i / 30) % 94
			glyphs[#glyphs + 1] = code .. ":" .. vemo.font.newGlyphData(r, code):getSize()
		end
		if i % 600 == 0 then
			-- A whole font of the shared face, and one of a face of its own.
			if vemo.font.newFontData(r):getSize() ~= font:getSize() then bad = bad + 1 end
			vemo.font.newFontData(vemo.font.newRasterizer(vemo._vera_ttf, 8 + (i / 600) % 4))
			collectgarbage()
		end
	end
	main:send("done " .. me:getName(), bad .. " " .. table.concat(glyphs, " "))
]]

function vemo.run()
	local main = vemo._curthread
	local r = vemo.font.newRasterizer(vemo._vera_ttf, 12)
	local font = vemo.font.newFontData(r)
	local threads = {}
	for i = 1, WORKERS do
		threads[i] = vemo.thread.newThread("reader" .. i, vemo.filesystem.newFileData(worker, "reader.lua"))
		threads[i]:send("rasterizer", r)
		threads[i]:send("font", font)
		threads[i]:start()
	end

	local steps = 0
	for w = 1, WORKERS do
		local got
		repeat
			vemo.timer.step()
			steps = steps + 1
			vemo.font.newGlyphData(r, 33 + steps % 94)
			if steps % 500 == 0 then
				vemo.font.newFontData(r)
				vemo.font.newFontData(vemo.font.newRasterizer(vemo._vera_ttf, 8 + (steps / 500) % 4))
				collectgarbage()
			end
			got = main:receive("done reader" .. w)
			local err = threads[w]:peek("error")
			if err then print("reader" .. w, err) return end
		until got
		threads[w]:wait()
		local bad, rest = got:match("^(%d+) ?(.*)$")
		local same, count = true, 0
		for code, n in rest:gmatch("(%d+):(%d+)") do
			if vemo.font.newGlyphData(r, tonumber(code)):getSize() ~= tonumber(n) then same = false end
			count = count + 1
		end
		print("reader" .. w, "bad readings " .. bad, "glyphs " .. count, "same glyphs " .. tostring(same))
	end
	print("main stepped", steps > 0)
end
