# The writes landed in the save directory named after the game folder, nowhere else.
save="$HOME/.vemo/save_shadows_source"
[ "$(cat "$save/game/enemy.lua")" = "return 'enemy from the save'" ] || exit 1
[ -d "$save/made" ] && [ ! -e "$save/made/deep" ] && [ ! -e "$save/data.txt" ] || exit 1
[ "$(ls -A "$HOME")" = ".vemo" ] && [ "$(ls -A "$HOME/.vemo")" = "save_shadows_source" ] || exit 1
[ "$(cat "$FIXTURE/data.txt")" = "from the game" ]
