save="$HOME/.vemo/full"
mkdir -p "$save" "$TMP/g"
mount -t tmpfs -o size=256k tmpfs "$save" || exit 1
cp "$FIXTURE/conf.lua" "$FIXTURE/main.lua" "$TMP/g/"
used() { df --output=used -B1 "$save" | tail -1; }

CASE=before "$VEMO" "$TMP/g"
# Fill the disk, then free two pages: less than any of the big writes needs.
head -c 1M /dev/zero > "$save/ballast" 2>/dev/null
truncate -s -8k "$save/ballast"
full=$(used)
CASE=full "$VEMO" "$TMP/g"
[ "$(used)" = "$full" ] && echo "disk usage as before the failed writes" || echo "disk usage changed: $full -> $(used)"
ls -A "$save"
CASE=after "$VEMO" "$TMP/g"
