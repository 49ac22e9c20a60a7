# A file written with "w" takes the old file's place when it is closed: until then the old
# file is what every read sees. A file left unclosed is put in place when it is collected,
# when the game ends, and when it ends through os.exit. The old file's permissions stay.
save="$HOME/.vemo/replace"
mkdir -p "$TMP/g" "$save"
cp "$FIXTURE/conf.lua" "$FIXTURE/main.lua" "$TMP/g/"
printf 'kept mode' > "$save/moded.txt"
chmod 640 "$save/moded.txt"
CASE=run "$VEMO" "$TMP/g"
CASE=exit "$VEMO" "$TMP/g"
echo "after os.exit: $(cat "$save/exit.txt")"
echo "after the game ended: $(cat "$save/unclosed.txt")"
echo "modes: moded.txt $(stat -c %a "$save/moded.txt"), new.txt $(stat -c %a "$save/new.txt")"
cd "$save" && ls -A
