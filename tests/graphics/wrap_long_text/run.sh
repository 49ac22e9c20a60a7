# The frames are read by a preloaded wrapper of SDL_Flip, built here, as checksums.
cc -shared -fPIC -o "$TMP/capture.so" "$FIXTURE/../capture/flip_capture.c" $(pkg-config --cflags sdl) -ldl || exit 1
preload="$TMP/capture.so"
# A sanitized executable needs its sanitizer runtime first in the list.
asan=$(ldd "$VEMO" | awk '/libasan/ {print $3}')
[ -n "$asan" ] && preload="$asan:$preload"
VEMO_CAPTURE="$TMP/frames" VEMO_CAPTURE_SUM=1 LD_PRELOAD="$preload" "$VEMO" "$FIXTURE"
cat "$TMP/frames"
