-- Files written to the save directory shadow the game's files of the same name, for
-- every way of reading them.
function vemo.run()
	local fs = vemo.filesystem
	print("save", (fs.getSaveDirectory():gsub("^.*//", "~//")))
	print("before", fs.read("data.txt"))
	-- Names of the save directory itself: removing it would make every later write fail.
	print("remove the save directory", fs.remove(""), fs.remove("/"), fs.remove("//"))
	print("game module", require("game.enemy"))
	print("write", fs.write("data.txt", "from the save"))
	print("after", fs.read("data.txt"))
	print("exists", fs.exists("data.txt"), fs.isFile("data.txt"), fs.isDirectory("game"))
	print("write without folder", pcall(fs.write, "game/enemy.lua", "x"))
	print("mkdir", fs.mkdir("game"), fs.mkdir("made/deep"), fs.isDirectory("made/deep"))
	fs.write("game/enemy.lua", "return 'enemy from the save'")
	package.loaded["game.enemy"] = nil
	print("save module", require("game.enemy"))
	print("load", fs.load("game/enemy.lua")())
	local names = fs.enumerate("game")
	table.sort(names)
	print("enumerate game", table.concat(names, ","))
	print("remove", fs.remove("made/deep"), fs.isDirectory("made/deep"), fs.remove("nothing"))
	print("remove shadow", fs.remove("data.txt"), fs.read("data.txt"))
end
