-- Images, quads and fonts sent to threads, which ask them what they know while the main
-- state draws with them, and which hold the last reference to them at the end, as a
-- loading thread of a game would.
require("vemo.filesystem")
require("vemo.image")
require("vemo.font")
require("vemo.graphics")
require("vemo.thread")

local WORKERS, ROUNDS = 2, 200

local reader = [[
	require("vemo.graphics")
	local me, main = vemo._curthread, vemo.thread.getThread("main")
	local img, quad, font = me:demand("image"), me:demand("quad"), me:demand("font")
	local seen
	local ok, err = pcall(function()
		for round = 1, ]] .. ROUNDS .. [[ do
			seen = table.concat({img:getWidth(), img:getHeight(), font:getHeight(), font:getLineHeight(),
				font:getWidth("some text"), select(2, font:getWrap("some text to wrap", 40))}, " ")
				.. " | " .. table.concat({quad:getViewport()}, " ")
			if round % 50 == 0 then collectgarbage() end
		end
	end)
	main:send("done " .. me:getName(), ok and seen or tostring(err))
	me:demand("let go")
	img, quad, font = nil, nil, nil
	collectgarbage()
	collectgarbage()
	main:send("freed " .. me:getName(), true)
]]

function vemo.run()
	local g = vemo.graphics
	g.setMode(64, 48)
	local main = vemo._curthread
	local img = g.newImage(vemo.image.newImageData(6, 5))
	local quad = g.newQuad(1, 1, 3, 2, 6, 5)
	local font = g.newFont(vemo._vera_ttf, 9)
	local threads = {}
	for k = 1, WORKERS do
		local t = vemo.thread.newThread("reader" .. k, vemo.filesystem.newFileData(reader, "reader.lua"))
		t:send("image", img)
		t:send("quad", quad)
		t:send("font", font)
		t:start()
		threads[k] = t
	end
	g.setFont(font)
	for round = 1, ROUNDS do
		g.clear()
		g.draw(img, round % 50, 3, round / 10, 1.5, 1)
		g.drawq(img, quad, 5, 5)
		g.print("score " .. round, 2, 20)
		g.printf("some text to wrap", 0, 30, 40, "center")
		g.present()
	end
	for k = 1, WORKERS do print("reader" .. k, main:demand("done reader" .. k)) end
	g.setFont(g.newFont(vemo._vera_ttf, 8))
	img, quad, font = nil, nil, nil
	collectgarbage()
	collectgarbage()
	for k = 1, WORKERS do
		threads[k]:send("let go", true)
		print("reader" .. k, "freed", main:demand("freed reader" .. k))
		threads[k]:wait()
	end
	-- Drawing goes on with what the main state still holds.
	g.clear()
	g.print("after", 0, 0)
	g.present()
	print("drawn after", true)
end
