-- Lists every function of every loaded vemo.<module> table and every method of every
-- object type the modules registered, one a line: "vemo.graphics.draw", "Body:getX".
local names = {}

for module in pairs(vemo._modules) do
	for name, value in pairs(vemo[module]) do
		if type(value) == "function" then
			names[#names + 1] = "vemo." .. module .. "." .. name
		end
	end
end

-- The registry holds each type's metatable under the type's name; a registered type's
-- metatable is its own __index and has typeOf. Module metatables are named after their
-- implementation ("vemo.graphics.sdl") and carry no methods.
local registry = debug.getregistry()
for typename, mt in pairs(registry) do
	if type(typename) == "string" and type(mt) == "table" and rawget(mt, "__index") == mt
		and type(rawget(mt, "typeOf")) == "function" and not string.find(typename, ".", 1, true) then
		for name, value in pairs(mt) do
			if type(value) == "function" and not string.find(name, "^__") then
				names[#names + 1] = typename .. ":" .. name
			end
		end
	end
end

table.sort(names)
for _, name in ipairs(names) do
	print(name)
end
vemo.event.push("q")
