# An error in the game shows the plain error screen: every frame is the background colour,
# one frame at first and one more after each event other than quitting or escape.
# The frames are read by a preloaded wrapper of SDL_Flip, built here.
cc -shared -fPIC -o "$TMP/capture.so" "$FIXTURE/../capture/flip_capture.c" $(pkg-config --cflags sdl) -ldl || exit 1
preload="$TMP/capture.so"
# A sanitized executable needs its sanitizer runtime first in the list.
asan=$(ldd "$VEMO" | awk '/libasan/ {print $3}')
[ -n "$asan" ] && preload="$asan:$preload"

for case in quit escape; do
	mkdir -p "$TMP/$case"
	cp "$FIXTURE/conf.lua" "$TMP/$case/"
	cp "$FIXTURE/$case.lua" "$TMP/$case/main.lua"
	echo "-- $case"
	VEMO_CAPTURE="$TMP/$case.frames" VEMO_CAPTURE_RGB="89,157,220" LD_PRELOAD="$preload" \
		"$VEMO" "$TMP/$case" | grep '^Error'
	cat "$TMP/$case.frames"
done
