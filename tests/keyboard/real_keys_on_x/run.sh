# Real key and button presses on a virtual X display (Xvfb, driven by xdotool): key
# state, key repeat switched on and off, mouse button state and input grab, end to end.
# The game and this script take turns: each step here waits for the file the game
# writes when it has seen the step before, so no step depends on how fast either runs.
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
	echo "skipped: needs Xvfb and xdotool" >&2
	exit 77
fi

# -noreset: a server that resets when its last client leaves refuses clients meanwhile.
Xvfb -displayfd 3 -noreset -screen 0 640x480x16 -nolisten tcp 3>"$TMP/display" 2>"$TMP/xvfb.log" &
xvfb=$!
vemo=
cleanup() {
	[ -n "$vemo" ] && kill "$vemo" 2>/dev/null
	kill "$xvfb" 2>/dev/null
	wait 2>/dev/null
}
trap cleanup EXIT

# Waits up to ten seconds for a file to exist and not be empty; gives up at once when the
# game has ended.
await() {
	for _ in $(seq 1000); do
		[ -s "$1" ] && return 0
		if [ -n "$vemo" ] && ! kill -0 "$vemo" 2>/dev/null; then
			echo "the game ended before $1" >&2
			return 1
		fi
		sleep 0.01
	done
	echo "gave up waiting for $1" >&2
	return 1
}

await "$TMP/display" || exit 1
export DISPLAY=":$(cat "$TMP/display")" SDL_VIDEODRIVER=x11 VEMO_STEPS="$TMP"
# On a busy machine the server may name its display before it takes clients.
for _ in $(seq 500); do
	xdotool getdisplaygeometry >/dev/null 2>&1 && break
	sleep 0.02
done
# For sanitizer builds: what Xlib keeps for itself is no leak of ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$FIXTURE/x11_leaks.supp"

"$VEMO" "$FIXTURE" &
vemo=$!

await "$TMP/ready" || exit 1
window=$(xdotool search --name '^vemo input test$' | head -n 1)
xdotool windowfocus --sync "$window"

xdotool keydown a
await "$TMP/repeated"
xdotool keyup a
await "$TMP/released"
xdotool keydown b
await "$TMP/pressed"
# Long past the repeat delay the game had before: no second press may come.
sleep 0.2
xdotool keyup b
await "$TMP/single"
xdotool mousemove --window "$window" 12 34 mousedown 1
await "$TMP/clicked"
xdotool mouseup 1

wait "$vemo"
vemo=
