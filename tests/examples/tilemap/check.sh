# The best score was saved under the identity from conf.lua.
[ "$(cat "$HOME/.vemo/tilemap-example/highscore.txt")" = 1 ]
