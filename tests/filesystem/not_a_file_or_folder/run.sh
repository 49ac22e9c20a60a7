# A game path that is neither a file nor a folder (a named pipe, a socket, a device) is
# never opened: it cannot be mounted, so the no-game scene runs, as for a missing path.
# Opening a pipe that has no writer would block for ever. The scene ends at SIGTERM, which
# SDL makes a quit event once its video subsystem has set its handler up.
mkfifo "$TMP/fifo"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$TMP/socket"
ln -s "$TMP/fifo" "$TMP/link-to-fifo"

scene() {
	"$VEMO" "$@" > "$TMP/out" &
	local pid=$! started=no
	for _ in $(seq 200); do
		mask=$(sed -n 's/^SigCgt:\s*//p' "/proc/$pid/status" 2>/dev/null)
		if [ -n "$mask" ] && [ $(( 0x$mask & 0x4000 )) != 0 ]; then started=yes; break; fi
		sleep 0.05
	done
	kill -TERM "$pid"
	wait "$pid"
	echo "${*//$TMP/T}: scene started $started, status $?, printed $(wc -c < "$TMP/out") bytes"
}
scene "$TMP/fifo"
scene --game "$TMP/fifo"
scene "$TMP/socket"
scene "$TMP/link-to-fifo"
scene /dev/zero

# A save directory that is a named pipe is not searched either: the game starts.
mkdir -p "$TMP/g" "$HOME/.vemo"
mkfifo "$HOME/.vemo/g"
echo 'function vemo.conf(t) for k in pairs(t.modules) do t.modules[k] = false end end' > "$TMP/g/conf.lua"
echo 'function vemo.run() print("game ran", pcall(vemo.filesystem.write, "x", "y")) end' > "$TMP/g/main.lua"
"$VEMO" "$TMP/g"

# Inside a game, a named pipe is no file to read either: reading it fails at once, and a
# main.lua that is a pipe is an error, not a game that never starts.
mkdir -p "$TMP/h" "$TMP/i"
cp "$TMP/g/conf.lua" "$TMP/h/"
cp "$TMP/g/conf.lua" "$TMP/i/"
mkfifo "$TMP/h/pipe" "$TMP/i/main.lua"
cat > "$TMP/h/main.lua" <<'LUA'
function vemo.run()
	local fs = vemo.filesystem
	local f = fs.newFile("pipe")
	print("pipe in a game", fs.exists("pipe"), fs.isFile("pipe"), pcall(fs.read, "pipe"))
	print("", f:getSize(), f:open("r"), pcall(fs.lines, "pipe"))
end
LUA
"$VEMO" "$TMP/h"
"$VEMO" "$TMP/i" | grep -v -e '^stack traceback:' -e $'^\t'
