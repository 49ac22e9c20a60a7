# Errors of each phase, and where they go. Tracebacks are shown with their line
# numbers replaced, once; elsewhere only the first line of the report is kept.
game() {
	local dir="$TMP/$1"
	mkdir -p "$dir"
	echo 'function vemo.conf(t) for k in pairs(t.modules) do t.modules[k] = false end end' > "$dir/conf.lua"
	cat > "$dir/main.lua"
	echo "== $1"
}
brief() { grep -v -e '^stack traceback:' -e $'^\t' | sed 's/"boot.lua"\]:[0-9]*:/"boot.lua"]:N:/'; }

game run_error_default <<'LUA'
function vemo.update() error("in update") end
LUA
"$VEMO" "$TMP/run_error_default" | sed -e 's/:[0-9]*:/:N:/g' -e 's/:[0-9]*>/:N>/g'

game run_error_game_handler <<'LUA'
function vemo.errhand(msg) print("game handler got", msg) end
function vemo.load() error("in load") end
LUA
"$VEMO" "$TMP/run_error_game_handler"

game init_error_skips_game_handler <<'LUA'
function vemo.errhand(msg) print("game handler got", msg) end
error("in main.lua")
LUA
"$VEMO" "$TMP/init_error_skips_game_handler" | brief

game error_values <<'LUA'
local values = {
	function() error() end,
	function() error(setmetatable({}, {__tostring = function() return "an error object" end})) end,
	function() error(42) end,
	function() error("no position", 0) end,
}
local i = tonumber(os.getenv("CASE"))
function vemo.run() values[i]() end
LUA
for i in 1 2 3 4; do CASE=$i "$VEMO" "$TMP/error_values" | brief; done

game debug_replaced <<'LUA'
debug = nil
function vemo.run() error("still reported") end
LUA
"$VEMO" "$TMP/debug_replaced" | brief

game missing_module <<'LUA'
LUA
echo 'function vemo.conf(t) for k in pairs(t.modules) do t.modules[k] = false end t.modules.nothing = true end' > "$TMP/missing_module/conf.lua"
"$VEMO" "$TMP/missing_module" | brief

game no_main <<'LUA'
LUA
rm "$TMP/no_main/main.lua"
echo 'function vemo.conf(t) for k in pairs(t.modules) do t.modules[k] = false end end function vemo.run() print("run from conf.lua") end' > "$TMP/no_main/conf.lua"
"$VEMO" "$TMP/no_main" | brief
