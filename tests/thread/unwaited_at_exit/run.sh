# The exit status is 0 even though threads never ended.
"$VEMO" "$FIXTURE"
echo "status $?"
