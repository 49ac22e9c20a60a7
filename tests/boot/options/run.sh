# Whole command lines: which word mounts the game, and the identity it gets.
"$VEMO" "$FIXTURE"
for words in "$FIXTURE/g" "$FIXTURE/g/" "$FIXTURE/g/." "$FIXTURE/g//" "$FIXTURE/g/../g" \
	"--game $FIXTURE/g" "a --game $FIXTURE/g" "--console $FIXTURE/g"; do
	echo "words: ${words//$FIXTURE/F}"
	"$VEMO" $words
done
echo "relative:"
cd "$FIXTURE" && "$VEMO" g
