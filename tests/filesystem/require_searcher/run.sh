# The working directory holds what Lua's own path searchers would find first.
mkdir -p main game
echo 'print("conf.lua from the working directory")' > conf.lua
echo 'print("main/lua.lua from the working directory")' > main/lua.lua
echo 'print("main.lua from the working directory")' > main.lua
echo 'return "game/enemy.lua from the working directory"' > game/enemy.lua
echo 'return "wd.lua from the working directory"' > wd.lua
"$VEMO" "$FIXTURE"
