# Runs one game of examples/ headless with scripted input.
#   bash run_example.sh NAME [WORD...]   (from a fixture's run.sh, with $VEMO, $FIXTURE and $TMP set)
# The example is copied as it is, its main.lua as game.lua; a main.lua of the test's own
# loads it, then the shared driver (script.lua) with the fixture's input.lua, so that
# nothing the test needs lives in the example. The words after NAME follow the game on
# its command line.
set -eu
name=$1
game="$TMP/$name"
cp -R "$FIXTURE/../../../examples/$name" "$game"
mv "$game/main.lua" "$game/game.lua"
cp "$FIXTURE/../script.lua" "$game/script.lua"
cp "$FIXTURE/input.lua" "$game/input.lua"
printf 'require("game")\nrequire("script").run(require("input"))\n' >"$game/main.lua"
shift
exec "$VEMO" "$game" "$@" </dev/null
