-- require finds game code in the mounted game before Lua's own paths, which would
-- otherwise find files in the working directory.
print("main.lua from the game")

function vemo.run()
	print("searchers", #package.loaders)
	print("game.enemy", require("game.enemy"))
	print("same module by path", require("game.enemy.lua") == require("game.enemy"))
	print("lua", require("lua"))
	print("deep", require("deep.er.mod"))
	print("chunk name", select(2, pcall(require, "game.failing")))
	print("syntax", (string.gsub(select(2, pcall(require, "game.broken")), "\n", "\\n")))
	local _, msg = pcall(require, "nothere.mod")
	print("miss", (string.gsub(string.match(msg, "^[^\n]*\n[^\n]*\n[^\n]*\n"), "\n", "\\n")))
	print("working directory module", pcall(require, "wd"))
end
