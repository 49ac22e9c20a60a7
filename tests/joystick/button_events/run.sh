# A regular file of js_event records stands in for a joystick: SDL opens it as one with
# two axes and two buttons, and reads the records the game appends to it.
: >"$TMP/js0"
export SDL_JOYSTICK_DEVICE="$TMP/js0"
exec "$VEMO" "$FIXTURE"
