# Runs the fuzz game with the words given (seed, number of actions). The game gets more
# files to damage: a copy of the built-in font's file and the decoder fixtures' pictures.
mkdir -p "$TMP/game"
cp "$FIXTURE/../game/"* "$TMP/game/"
cp /usr/share/fonts/truetype/ttf-bitstream-vera/Vera.ttf "$TMP/game/vera.ttf"
cp "$FIXTURE/../../image/damaged_pictures/"*.png "$FIXTURE/../../image/damaged_pictures/"*.gif "$TMP/game/"
"$VEMO" "$TMP/game" "$@"
