-- Image data sent through mailboxes and used by several threads at once, as a game would:
-- workers paint their own rows of one picture and paste from a picture they all read,
-- decode pictures from file data they share, and let go of objects that the main state
-- also held, while the main state does the same.
require("vemo.thread")
require("vemo.image")

local WORKERS, SIZE, ROUNDS = 3, 24, 40

local worker = [[
	require("vemo.image")
	local me, main = vemo._curthread, vemo.thread.getThread("main")
	local k, workers = me:demand("k"), me:demand("workers")
	local canvas, stamp, files = me:demand("canvas"), me:demand("stamp"), {}
	for _, name in ipairs({"png", "gif", "bmp"}) do files[name] = me:demand(name) end
	local w, h = canvas:getWidth(), canvas:getHeight()
	local bad = 0
	local ok, err = pcall(function() for round = 1, ]] .. ROUNDS .. [[ do
		-- This worker's rows only: another thread writes the others meanwhile.
		for y = k - 1, h - 1, workers do
			for x = 0, w - 1 do canvas:setPixel(x, y, k, x, y, round) end
		end
		-- The stamp is only read, by every thread at once.
		local own = vemo.image.newImageData(w, h)
		own:paste(stamp, 0, 0)
		own:mapPixel(function(x, y, r, g, b, a) return b, g, r, a end)
		if select(3, own:getPixel(1, 2)) ~= select(1, stamp:getPixel(1, 2)) then bad = bad + 1 end
		if #stamp:getString() ~= stamp:getSize() then bad = bad + 1 end
		own:encode("tga"):getFormat()
		for name, data in pairs(files) do
			local img = vemo.image.newImageData(data)
			if img:getWidth() ~= 4 then bad = bad + 1 end
		end
		if round % 10 == 0 then collectgarbage() end
	end end)
	main:send("done " .. k, ok and bad or tostring(err))
	-- Dropped here after the main state has let go: the last holder frees them.
	me:demand("let go")
	canvas, stamp, files = nil, nil, nil
	collectgarbage()
	collectgarbage()
	main:send("freed " .. k, true)
]]

function vemo.run()
	local main = vemo._curthread
	local canvas = vemo.image.newImageData(SIZE, SIZE)
	local stamp = vemo.image.newImageData(SIZE, SIZE)
	stamp:mapPixel(function(x, y) return x * 10, y * 10, x + y, 255 end)
	local files = {}
	for name, file in pairs({png = "palette.png", gif = "palette.gif", bmp = "rle.bmp"}) do
		files[name] = vemo.filesystem.newFileData(vemo.filesystem.read(file), file)
	end

	local threads = {}
	for k = 1, WORKERS do
		local t = vemo.thread.newThread("painter" .. k, vemo.filesystem.newFileData(worker, "painter.lua"))
		t:send("k", k)
		t:send("workers", WORKERS)
		t:send("canvas", canvas)
		t:send("stamp", stamp)
		for name, data in pairs(files) do t:send(name, data) end
		t:start()
		threads[k] = t
	end

	-- The main state decodes and pastes at the same time.
	local bad = 0
	for round = 1, ROUNDS do
		local own = vemo.image.newImageData(SIZE, SIZE)
		own:paste(stamp, 2, 2, 0, 0, SIZE - 4, SIZE - 4)
		if select(2, own:getPixel(5, 6)) ~= select(2, stamp:getPixel(3, 4)) then bad = bad + 1 end
		for _, data in pairs(files) do vemo.image.newImageData(data) end
	end
	print("main", "bad " .. bad)

	for k = 1, WORKERS do
		print("painter" .. k, "bad " .. main:demand("done " .. k))
	end
	-- Every row holds the last round of the worker that owns it.
	local wrong = 0
	for y = 0, SIZE - 1 do
		for x = 0, SIZE - 1 do
			local r, g, b, a = canvas:getPixel(x, y)
			if r ~= y % WORKERS + 1 or g ~= x or b ~= y or a ~= ROUNDS then wrong = wrong + 1 end
		end
	end
	print("pixels wrong", wrong)

	canvas, stamp, files = nil, nil, nil
	collectgarbage()
	collectgarbage()
	for k = 1, WORKERS do
		threads[k]:send("let go", true)
		print("painter" .. k, "freed", main:demand("freed " .. k))
		threads[k]:wait()
	end
end
