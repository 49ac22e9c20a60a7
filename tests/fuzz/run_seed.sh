# Runs the fuzz game with the words given (seed, number of actions). The game gets a
# TrueType file to damage: a copy of the built-in font's file.
mkdir -p "$TMP/game"
cp "$FIXTURE/../game/"* "$TMP/game/"
cp /usr/share/fonts/truetype/ttf-bitstream-vera/Vera.ttf "$TMP/game/vera.ttf"
"$VEMO" "$TMP/game" "$@"
