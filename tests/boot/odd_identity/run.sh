# A configured identity whose save directory could lie outside ~/.vemo is refused, and
# the game still starts: it has no save directory, so its writes fail as they do without
# one. The folder's own identity (g) is given up too: saves never go where the game did
# not ask, and .vemo itself (every game's saves) is never searched. Nothing is created in
# the home directory but the saves of the safe identities; an identity of the wrong type
# is still an error.
mkdir -p "$TMP/g" "$HOME/.vemo/other"
echo secret > "$HOME/.vemo/other/secret.txt"
cat > "$TMP/g/main.lua" <<'LUA'
function vemo.run()
	local fs = vemo.filesystem
	local f = fs.newFile("f.txt")
	print("  save directory", string.format("%q", (string.gsub(fs.getSaveDirectory(), "^.*//", "~//"))))
	print("  write", pcall(fs.write, "save.txt", "data"))
	print("  mkdir", fs.mkdir("sub"), "remove", fs.remove("save.txt"))
	print("  File:open w", pcall(f.open, f, "w"))
	print("  File:open a", pcall(f.open, f, "a"))
	print("  another game's save", pcall(fs.read, "other/secret.txt"))
end
LUA
for id in '"My Game: Deluxe"' '"back\\slash"' '".."' '"."' '"../escape"' '"x/../.."' \
	'"a/./b"' '"/"' '""' '42' '"fine"' 'true'; do
	echo "identity $id"
	echo "function vemo.conf(t) for k in pairs(t.modules) do t.modules[k] = false end t.identity = $id end" > "$TMP/g/conf.lua"
	"$VEMO" "$TMP/g" | grep -v -e '^stack traceback:' -e $'^\t' | sed 's/"boot.lua"\]:[0-9]*:/"boot.lua"]:N:/'
done
echo "folder \"My Game: Deluxe\", no identity configured"
mkdir -p "$TMP/My Game: Deluxe"
cp "$TMP/g/main.lua" "$TMP/My Game: Deluxe/"
echo "function vemo.conf(t) for k in pairs(t.modules) do t.modules[k] = false end end" > "$TMP/My Game: Deluxe/conf.lua"
"$VEMO" "$TMP/My Game: Deluxe"
echo "home:"
cd "$HOME" && find . | sort
