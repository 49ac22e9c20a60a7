# The game gets a TrueType file of its own: a copy of the built-in font's file.
mkdir -p "$TMP/fonts"
cp "$FIXTURE/main.lua" "$FIXTURE/conf.lua" "$TMP/fonts/"
cp /usr/share/fonts/truetype/ttf-bitstream-vera/Vera.ttf "$TMP/fonts/vera.ttf"
"$VEMO" "$TMP/fonts"
