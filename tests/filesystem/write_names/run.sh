# Which names can be written in the save directory, and what is left there afterwards:
# PhysicsFS's rules, whichever way a file is written. A folder, a symbolic link and a name
# in a missing or linked folder are refused; nothing but the written files is left.
save="$HOME/.vemo/names"
mkdir -p "$TMP/g" "$save/a" "$save/adir"
echo outside > "$TMP/outside"
ln -s "$TMP/outside" "$save/ln"
ln -s "$TMP" "$save/lnd"
echo 'function vemo.conf(t) for k in pairs(t.modules) do t.modules[k] = false end t.identity = "names" end' > "$TMP/g/conf.lua"
cat > "$TMP/g/main.lua" <<'LUA'
local names = {"/x1", "//x2", "a//b3", "x4/", "/a/b5/", ":", "a:b", "a\\b", ".", "..", "./x",
	"x/.", "x/..", "a/./b", "", "/", "...", ".x", "x.", "ln", "lnd/x", "adir", "nodir/x", "a/"}
function vemo.run()
	local fs = vemo.filesystem
	for _, n in ipairs(names) do
		local ok, err = pcall(fs.write, n, "d")
		local f = fs.newFile(n)
		local w = f:open("w")
		f:close()
		local a = f:open("a")
		f:close()
		print(string.format("%q", n), ok, err, w, a)
	end
end
LUA
"$VEMO" "$TMP/g"
cd "$save" && find . | sort
cat "$TMP/outside"
