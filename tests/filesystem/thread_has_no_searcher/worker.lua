-- Runs in a thread's own Lua state: the filesystem functions are there, the game's
-- require searcher is not.
require("vemo.filesystem")
local main = vemo.thread.getThread("main")
local ok, err = pcall(require, "game.enemy")
main:send("required", tostring(ok))
main:send("searched", tostring(string.find(err, "VEMO game directories", 1, true) ~= nil))
main:send("read", (vemo.filesystem.read("game/enemy.lua")))
