# A zip whose main.lua is not at its top level: the error screen stays until a quit
# event, which SDL makes of SIGTERM once its video subsystem has set its handler up.
cd "$FIXTURE/packed" && zip -q -r "$TMP/game.zip" . && cd "$OLDPWD" || exit 1

"$VEMO" "$TMP/game.zip" > "$TMP/out" &
pid=$!
for _ in $(seq 200); do
	mask=$(sed -n 's/^SigCgt:\s*//p' "/proc/$pid/status" 2>/dev/null)
	[ -n "$mask" ] && [ $(( 0x$mask & 0x4000 )) != 0 ] && break
	sleep 0.05
done
kill -TERM "$pid"
wait "$pid"
echo "status $?"
grep -v -e '^stack traceback:' -e $'^\t' "$TMP/out"
