-- Runs in its own Lua state, on the world of the main state.
require("vemo.physics")
local me = vemo._curthread
local w, ground, box = me:demand("world"), me:demand("ground"), me:demand("box")

local function try(f, ...)
	local ok, err = pcall(f, ...)
	return ok and "ok" or tostring(err)
end

local found = 0
for _, f in ipairs({w:getCallbacks()}) do found = found + 1 end
me:send("foreign", table.concat({
	"update: " .. try(w.update, w, 1 / 60),
	"setCallbacks: " .. try(w.setCallbacks, w, function() end),
	"getCallbacks: " .. found .. " set",
	"ground value: " .. tostring(ground:getData()),
	"ground setData: " .. try(ground.setData, ground, 1),
	"box setData: " .. try(box.setData, box, "box from the thread"),
}, "\n"))

-- Once the main state has let go of its callbacks, this state sets its own.
me:demand("go")
local seen
w:setCallbacks(function(a, b) seen = seen or tostring(a) .. ", " .. tostring(b) end)
for i = 1, 60 do
	w:update(1 / 60)
	if seen then break end
end
me:send("own", "thread callback saw: " .. tostring(seen))
