# A game that saves two files over and over (from its main state and from a thread) is
# killed with SIGKILL again and again: each save is always whole, old or new, no new file
# being written ever shows in a listing, and none is left once the game has started again.
save="$HOME/.vemo/killed"
mkdir -p "$TMP/g"
cp "$FIXTURE/conf.lua" "$FIXTURE/main.lua" "$FIXTURE/saver.lua" "$TMP/g/"
# 200 lines "<generation> <k>", then "end <generation>".
whole() {
	awk 'NR == 1 { g = $1 } $0 != (NR <= 200 ? g " " NR : "end " g) { bad = 1 } END { exit bad || NR != 201 }' "$1"
}

CASE=first "$VEMO" "$TMP/g"
kills=25 broken=0 leftovers=0
for i in $(seq $kills); do
	CASE=save "$VEMO" "$TMP/g" &
	pid=$!
	sleep "0.$((RANDOM % 4 + 1))$((RANDOM % 10))"
	kill -9 $pid
	wait $pid 2>/dev/null
	for f in save.txt thread.txt; do
		whole "$save/$f" || { broken=$((broken + 1)); echo "kill $i: $f is not whole"; }
	done
	n=$(ls -A "$save" | grep -c '^\.vemo-save-')
	[ "$n" -gt "$leftovers" ] && leftovers=$n
done
echo "$kills kills, $broken broken saves"
# One per saver at most: each start removes what the killed game left.
[ "$leftovers" -le 2 ] && echo "never more than 2 new files left" || echo "$leftovers new files left at once"
[ -e "$save/seen.txt" ] && echo "listed while saving: $(cat "$save/seen.txt")"
CASE=check "$VEMO" "$TMP/g"
echo "left on disk:" $(ls -A "$save" | grep '^\.vemo-save-')
