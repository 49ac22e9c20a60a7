# The frames are read by a preloaded wrapper of SDL_Flip, built here: each must be the
# background colour on every pixel.
cc -shared -fPIC -o "$TMP/capture.so" "$FIXTURE/../capture/flip_capture.c" $(pkg-config --cflags sdl) -ldl || exit 1
preload="$TMP/capture.so"
# A sanitized executable needs its sanitizer runtime first in the list.
asan=$(ldd "$VEMO" | awk '/libasan/ {print $3}')
[ -n "$asan" ] && preload="$asan:$preload"
VEMO_CAPTURE="$TMP/frames" VEMO_CAPTURE_RGB="89,157,220" LD_PRELOAD="$preload" "$VEMO" "$FIXTURE" 2>"$TMP/stderr"
cat "$TMP/frames"
echo "-- standard error"
cat "$TMP/stderr"
