-- Data blocks sent through mailboxes and read by several threads at once, as a game would:
-- built-in resources, file data and encoded image data made in one state, and a module
-- proxy, read in every state and let go of in a state other than the one that made them.
require("vemo.thread")
require("vemo.image")

local WORKERS, ROUNDS = 3, 200

local reader = [[
	require("vemo.image")
	require("vemo.filesystem")
	local me, main = vemo._curthread, vemo.thread.getThread("main")
	local star, file, encoded, module = me:demand("star"), me:demand("file"), me:demand("encoded"), me:demand("module")
	local sums = {}
	local ok, err = pcall(function()
		for round = 1, ]] .. ROUNDS .. [[ do
			-- A built-in resource has no methods in another state, but is still a Data.
			sums[1] = tostring((pcall(function() return star.getSize end))) .. " " .. vemo.image.newImageData(star):getHeight()
			sums[2] = file:getSize() .. " " .. file:getFilename() .. " " .. file:getExtension()
			sums[3] = encoded:getSize() .. " " .. encoded:getFormat()
			sums[4] = type(module) .. " " .. tostring((pcall(function() return module.getName end)))
			local own = vemo.filesystem.newFileData(("x"):rep(round), "own.txt")
			me:send("own", own)
			me:receive("own")
			if round % 50 == 0 then collectgarbage() end
		end
	end)
	main:send("done " .. me:getName(), ok and table.concat(sums, ", ") or tostring(err))
	me:demand("let go")
	star, file, encoded, module = nil, nil, nil, nil
	collectgarbage()
	collectgarbage()
	main:send("freed " .. me:getName(), true)
]]

function vemo.run()
	local main = vemo._curthread
	local file = vemo.filesystem.newFileData("some text of the game's", "notes.txt")
	local encoded = vemo.image.newImageData(2, 2):encode("bmp")
	local threads = {}
	for k = 1, WORKERS do
		local t = vemo.thread.newThread("reader" .. k, vemo.filesystem.newFileData(reader, "reader.lua"))
		t:send("star", vemo._star_png)
		t:send("file", file)
		t:send("encoded", encoded)
		t:send("module", vemo._modules.image)
		t:start()
		threads[k] = t
	end
	for round = 1, ROUNDS do
		vemo.image.newImageData(vemo._star_png)
		file:getSize()
		encoded:getFormat()
	end
	for k = 1, WORKERS do print("reader" .. k, main:demand("done reader" .. k)) end
	file, encoded = nil, nil
	collectgarbage()
	collectgarbage()
	for k = 1, WORKERS do
		threads[k]:send("let go", true)
		print("reader" .. k, "freed", main:demand("freed reader" .. k))
		threads[k]:wait()
	end
end
