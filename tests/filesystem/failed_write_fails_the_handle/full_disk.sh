save="$HOME/.vemo/failing"
mkdir -p "$save" "$TMP/g"
mount -t tmpfs -o size=256k tmpfs "$save" || exit 1
cp "$FIXTURE/conf.lua" "$FIXTURE/main.lua" "$TMP/g/"

CASE=before "$VEMO" "$TMP/g"
# Fill the disk, then free two pages: less than any of the big writes needs.
head -c 1M /dev/zero > "$save/ballast" 2>/dev/null
truncate -s -8k "$save/ballast"
CASE=full "$VEMO" "$TMP/g"
CASE=exit "$VEMO" "$TMP/g"
CASE=after "$VEMO" "$TMP/g"
ls -A "$save"
