# Games as zip archives, with and without the .zip name, and appended to the executable.
cd "$FIXTURE/game" && zip -q -r "$TMP/game.zip" . && cd "$OLDPWD" || exit 1
cp "$TMP/game.zip" "$TMP/noext"
cat "$VEMO" "$TMP/game.zip" > "$TMP/fused" && chmod +x "$TMP/fused"

echo "zip:"; "$VEMO" "$TMP/game.zip"
echo "no extension:"; "$VEMO" "$TMP/noext"
echo "option:"; "$VEMO" --game "$TMP/game.zip"
echo "fused:"; "$TMP/fused"
echo "fused with a word:"; "$TMP/fused" other
echo "fused through PATH:"; PATH="$TMP:$PATH" fused
find "$HOME/.vemo" -type f | sed "s|^$HOME|~|" | sort
