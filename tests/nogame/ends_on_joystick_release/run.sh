# A joystick button release ends the scene: in a game that installs it (the events it sees are
# printed), and when no game can be mounted at all (no words, or a path that is not there).
# The joystick is a file of 8-byte records (time, value, type 1 = button, number).
js="$TMP/js0"
pressed='\000\000\000\000\001\000\001\001'
released='\000\000\000\000\000\000\001\001'

printf "$pressed$released" >"$js"
SDL_JOYSTICK_DEVICE="$js" timeout 20 "$VEMO" "$FIXTURE" </dev/null
echo "status $?"

for game in "" "$TMP/no-such-game"; do
	what="no words"
	[ -n "$game" ] && what="a game path that cannot be mounted"
	: >"$js"
	SDL_JOYSTICK_DEVICE="$js" timeout 20 "$VEMO" $game </dev/null &
	pid=$!
	# Still running after a while: the scene does not end by itself. A slow start only means the
	# release is already there when the scene first looks.
	sleep 0.5
	if kill -0 "$pid" 2>/dev/null; then
		echo "scene running with $what"
	fi
	printf "$released" >>"$js"
	wait "$pid"
	echo "status $?"
done
