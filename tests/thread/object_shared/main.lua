-- An object sent to another state is the same native object there.
require("vemo.thread")
require("vemo.image")

local function code(text)
	return vemo.filesystem.newFileData(text, "code.lua")
end

function vemo.run()
	local main = vemo._curthread
	local t = vemo.thread.newThread("painter", code([[
		local me, main = vemo._curthread, vemo.thread.getThread("main")
		-- Before its module is opened here, the object has no methods in this state.
		local img = me:demand("img")
		main:send("before", tostring(pcall(function() return img.setPixel end)))
		require("vemo.image")
		img:setPixel(1, 2, 10, 20, 30, 40)
		main:send("painted", img:getWidth() .. "x" .. img:getHeight())
		-- Main lets go of its proxy; the object lives on here.
		me:demand("dropped")
		collectgarbage()
		main:send("still", table.concat({img:getPixel(1, 2)}, ","))
		main:send("img", img)
	]]))

	local img = vemo.image.newImageData(4, 4)
	t:send("img", img)
	t:start()
	print("methods before", main:demand("before"))
	print("painted", main:demand("painted"))
	print("read in main", img:getPixel(1, 2))
	print("untouched", img:getPixel(2, 1))

	img = nil
	collectgarbage()
	collectgarbage()
	t:send("dropped", true)
	print("after drop", main:demand("still"))
	local back = main:demand("img")
	t:wait()
	print("back", back:type(), back:getPixel(1, 2))
end
