# With standard output going to a file, each printed error is in the file while the error
# screen is still up, so a game killed there leaves its message behind.
"$VEMO" "$FIXTURE" >"$TMP/out" 2>"$TMP/err" </dev/null &
game=$!
for _ in $(seq 1000); do
	grep -q "load failed" "$TMP/out" && break
	kill -0 "$game" 2>/dev/null || break
	sleep 0.01
done
if kill -0 "$game" 2>/dev/null; then
	echo "still on the error screen"
else
	echo "the game ended"
fi
kill -9 "$game" 2>/dev/null
wait "$game" 2>/dev/null
cat "$TMP/err" >&2
grep -o '^Error: .*\|^.*conf failed$' "$TMP/out"
