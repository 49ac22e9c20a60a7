return "lua.lua"
