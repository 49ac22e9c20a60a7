# SDL reads this joystick's layout from the environment: 40 axes, then two hats and one
# trackball made from the axes after them (two axes each).
: >"$TMP/js0"
export SDL_JOYSTICK_DEVICE="$TMP/js0"
export SDL_LINUX_JOYSTICK="'$TMP/js0' 40 2 1"
exec "$VEMO" "$FIXTURE"
