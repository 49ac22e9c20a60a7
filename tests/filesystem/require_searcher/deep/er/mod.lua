return "deep/er/mod.lua"
