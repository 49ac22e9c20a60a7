-- Option parsing and the path helpers, on a table of command lines and paths.
local function parse(words)
	arg = {[-2] = "vemo", [-1] = "embedded boot.lua"}
	for i, w in ipairs(words) do arg[i] = w end
	vemo.arg.options.console = {a = 0}
	vemo.arg.options.game = {a = 1}
	vemo.arg.parse_options()
	local o = vemo.arg.options
	return string.format("console=%s game=%s words={%s}", tostring(o.console.set),
		tostring(o.game.set), table.concat(o.game.arg or {}, ","))
end

function vemo.run()
	local lines = {
		{"--game", "mygame"},
		{"mygame"},
		{"a", "--game", "b"},
		{"--console", "mygame"},
		{"x", "--game"},
		{"--fullscreen", "mygame"},
		{"my--game", "x"},
		{"--game", "a", "--game", "b"},
		{"a---game", "b"},
		{"x--"},
		{"--console"},
		{},
	}
	for _, words in ipairs(lines) do
		print(table.concat(words, " "), parse(words))
	end

	local p = vemo.path
	print("normalslashes", p.normalslashes("a\\b\\c"), p.endslash("a"), p.endslash("a/"))
	print("abs", p.abs("/x"), p.abs("c:\\x"), p.abs("x/y"), p.abs("1:x"), p.abs("\\x"))
	print("getfull", p.getfull("/abs/p"), p.getfull("C:\\g"),
		p.getfull("rel\\p") == vemo.filesystem.getWorkingDirectory() .. "/rel/p")
	local leaves = {"a/b/c", "a/b/", "/mygame", "mygame", "//x", "/", ""}
	for _, l in ipairs(leaves) do io.write(string.format("%q -> %q; ", l, p.leaf(l))) end
	print()
	print("getLow", vemo.arg.getLow({[-2] = "exe", [-1] = "e", [1] = "a"}),
		vemo.arg.getLow({[-1] = "embedded boot.lua"}), vemo.arg.getLow({[3] = "c", [2] = "b"}))
end
