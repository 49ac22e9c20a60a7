# The game ends three ways with threads running; check.sh looks at what was saved.
mkdir -p "$TMP/g"
cp "$FIXTURE/conf.lua" "$FIXTURE/main.lua" "$TMP/g/"
for c in main_exit thread_exit normal_end; do
	CASE=$c "$VEMO" "$TMP/g"
	echo "$c: status $?"
done
