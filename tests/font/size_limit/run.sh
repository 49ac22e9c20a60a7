# The game gets a TrueType file of its own (a copy of the built-in font's file) to edit.
mkdir -p "$TMP/game"
cp "$FIXTURE/main.lua" "$TMP/game/"
cp /usr/share/fonts/truetype/ttf-bitstream-vera/Vera.ttf "$TMP/game/Vera.ttf"
"$VEMO" "$TMP/game"
