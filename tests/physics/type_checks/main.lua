-- Body and Contact methods take a real Body or Contact and nothing that only looks like
-- one: a table or another library's userdata wearing their metatable, the other type,
-- a destroyed object, a proxy of another Lua state's making.
require("vemo.physics")
local P = vemo.physics

local fmt, try = dofile(arg[1] .. "/../report.lua")

function vemo.run()
	local w = P.newWorld(-1000, -1000, 1000, 1000, 0, 300)
	local ground = P.newBody(w, 0, 100)
	local gs = P.newRectangleShape(ground, 400, 20)
	local box = P.newBody(w, 0, 80)
	local bs = P.newRectangleShape(box, 20, 20)
	box:setMassFromShapes()
	local kept
	w:setCallbacks(function(a, b, c) kept = kept or c end)
	w:update(1 / 60)

	local bodyMeta, contactMeta = getmetatable(box), getmetatable(kept)
	local fakes = {
		{"number", 5},
		{"table", {}},
		{"table with the metatable", "meta"},
		{"file with the metatable", "file"},
		{"the other type", "other"},
		{"world", w},
		{"shape", bs},
	}
	for _, kind in ipairs({"Body", "Contact"}) do
		local meta = kind == "Body" and bodyMeta or contactMeta
		local method = kind == "Body" and bodyMeta.getPosition or contactMeta.getPosition
		for _, f in ipairs(fakes) do
			local v, restore = f[2], nil
			if v == "meta" then v = setmetatable({}, meta)
			elseif v == "file" then
				v = io.tmpfile()
				restore = getmetatable(v)
				debug.setmetatable(v, meta)
			elseif v == "other" then v = kind == "Body" and kept or box end
			print(kind, f[1], try(method, v))
			if restore then
				debug.setmetatable(v, restore)
				v:close()
			end
		end
		print(kind, "real", fmt(method(kind == "Body" and box or kept)))
	end

	-- Destroyed: a body's proxy after destroy, a contact's after its __gc by hand.
	local b2 = P.newBody(w, 5, 5)
	b2:destroy()
	print("destroyed body", try(b2.getPosition, b2), try(b2.getX, b2))
	local c2
	w:setCallbacks(nil, function(a, b, c) c2 = c end)
	w:update(1 / 60)
	contactMeta.__gc(c2)
	print("collected contact", try(c2.getPosition, c2), try(c2.getFriction, c2))
	print("kept contact", fmt(kept:getNormal()))
end
