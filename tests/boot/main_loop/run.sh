echo "with timer, graphics and audio:"
"$VEMO" "$FIXTURE"
echo "without them: dt stays 0, no sleep, no drawing, no audio.stop:"
LOOP_BARE=1 "$VEMO" "$FIXTURE"
