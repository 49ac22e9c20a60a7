for c in escape quit; do
	echo "== $c"
	CASE=$c "$VEMO" "$FIXTURE" | grep -v -e '^stack traceback:' -e $'^\t'
	echo "status ${PIPESTATUS[0]}"
done
