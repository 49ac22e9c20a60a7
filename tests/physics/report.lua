-- What the physics fixtures print with: loaded by each one's main.lua.

-- Numbers to three decimals (no negative zero), everything else as tostring.
local function fmt(...)
	local t = {}
	for i = 1, select("#", ...) do
		local v = select(i, ...)
		if type(v) == "number" then
			v = (string.format("%.3f", v):gsub("^%-(0%.0*)$", "%1"))
		end
		t[#t + 1] = tostring(v)
	end
	return table.concat(t, " ")
end

-- "ok" or the error message.
local function try(f, ...)
	local ok, err = pcall(f, ...)
	return ok and "ok" or tostring(err)
end

return fmt, try
