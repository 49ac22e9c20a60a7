# The save folder holds new files left by games that ended before putting them in place,
# and ones that other running copies of the game still write: the game never sees any of
# them, and the first ones are removed when the save folder is set up. One is kept because
# its writer's pid runs; one because a process holds its lock (a copy of the game in
# another pid namespace has a pid that is not seen here).
save="$HOME/.vemo/leftover"
mkdir -p "$TMP/g" "$save/sub"
cp "$FIXTURE/conf.lua" "$FIXTURE/main.lua" "$TMP/g/"
sleep 0 &
dead=$!
wait $dead
live=$$
for name in ".vemo-save-$dead-1" "sub/.vemo-save-$dead-2" ".vemo-save-$live-3" ".vemo-save-$dead-4"; do
	printf 'partial' > "$save/$name"
done
printf 'a save of the game' > "$save/.vemo-save-backup.txt"
exec 9<"$save/.vemo-save-$dead-4"
flock -x 9
names() { sed -e "s/-$dead-/-DEAD-/g" -e "s/-$live-/-LIVE-/g"; }
KEPT=".vemo-save-$live-3" "$VEMO" "$TMP/g" 9<&- | names
cd "$save" && ls -A | names | LC_ALL=C sort
echo "in sub:" $(ls -A sub)
