# Rounds of copies of a game started together, each round on a fresh home where the save
# folder does not exist yet: every first save succeeds.
mkdir -p "$TMP/g"
cp "$FIXTURE/conf.lua" "$FIXTURE/main.lua" "$TMP/g/"
rounds=30 copies=6 failed=0
for r in $(seq $rounds); do
	export HOME="$TMP/home$r"
	mkdir -p "$HOME"
	for c in $(seq $copies); do
		COPY=$c "$VEMO" "$TMP/g" >"$TMP/out$c" 2>&1 &
	done
	wait
	for c in $(seq $copies); do
		f="$HOME/.vemo/many/copies/of/a/game/copy$c.txt"
		if [ "$(cat "$TMP/out$c")" != saved ] || [ "$(cat "$f" 2>/dev/null)" != "saved by copy$c.txt" ]; then
			failed=$((failed + 1))
			echo "round $r, copy $c: $(cat "$TMP/out$c")"
		fi
	done
done
echo "$((rounds * copies)) first saves, $failed failed"
