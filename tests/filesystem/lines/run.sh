ulimit -n 64
"$VEMO" "$FIXTURE"
