-- A thread's Lua state gets the graphics functions but may not call them: the screen and the
-- current font are shared with the main thread, and two threads drawing or setting the mode
-- at once would tear them apart.
require("vemo.filesystem")
require("vemo.image")
require("vemo.graphics")
require("vemo.thread")

function vemo.run()
	vemo.graphics.setMode(32, 24)
	local main = vemo._curthread
	local t = vemo.thread.newThread("painter", vemo.filesystem.newFileData([==[
		require("vemo.font") require("vemo.graphics")
		local main = vemo.thread.getThread("main")
		local img = vemo._curthread:demand("image")
		local g = vemo.graphics
		local calls = {
			{"setMode", 16, 16}, {"clear"}, {"present"}, {"setColor", 1, 2, 3}, {"rectangle", "fill", 0, 0, 4, 4},
			{"draw", img, 0, 0}, {"getFont"}, {"newFont", vemo._vera_ttf, 8}, {"print", "hi", 0, 0},
		}
		local out = {}
		local ok, err = pcall(function()
		for _, c in ipairs(calls) do
			local ok, err = pcall(g[c[1]], unpack(c, 2))
			out[#out + 1] = c[1] .. "\t" .. tostring(ok) .. "\t" .. tostring(err):gsub("^[^:]*:%d+: ", "")
		end
		-- Objects handed over still answer what they know.
		out[#out + 1] = "image\t" .. img:getWidth() .. "x" .. img:getHeight()
		end)
		if not ok then out[#out + 1] = "failed\t" .. tostring(err) end
		main:send("result", table.concat(out, "\n"))
	]==], "painter.lua"))
	t:start()
	t:send("image", vemo.graphics.newImage(vemo.image.newImageData(3, 2)))
	print(main:demand("result"))
	t:wait()
	print("error", t:peek("error"))
	print("main still draws", pcall(vemo.graphics.rectangle, "fill", 0, 0, 4, 4))
end
