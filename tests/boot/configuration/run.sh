# One game per configuration, each conf.lua made of fake.lua and the variant's lines.
variant() {
	local dir="$TMP/$1"
	mkdir -p "$dir"
	{ cat "$FIXTURE/fake.lua"; cat; } > "$dir/conf.lua"
	echo 'print("main.lua")' > "$dir/main.lua"
	echo "== $1"
	"$VEMO" "$dir" | grep -v -e '^stack traceback:' -e $'^\t'
}

variant defaults <<'LUA'
local function dump(t, prefix)
	local keys = {}
	for k in pairs(t) do table.insert(keys, k) end
	table.sort(keys)
	for _, k in ipairs(keys) do
		if type(t[k]) == "table" then dump(t[k], prefix .. k .. ".")
		else print(prefix .. k, t[k]) end
	end
end
function vemo.conf(t) dump(t, "") end
LUA

variant screen_off <<'LUA'
function vemo.conf(t) t.screen = false end
LUA

variant graphics_off <<'LUA'
function vemo.conf(t) t.modules.graphics = false t.modules.event = nil t.modules.sound = true end
LUA

variant mode_rejected <<'LUA'
CHECK = false
function vemo.conf(t) t.title = "rejected" t.screen.width = 1 t.screen.fullscreen = true end
LUA

variant setmode_fails <<'LUA'
SETMODE = false
LUA

variant conf_error <<'LUA'
function vemo.conf(t)
	t.title = "set before the error"
	t.modules = {timer = true}
	error("conf failed")
	t.title = "never"
end
LUA

variant conf_error_value <<'LUA'
function vemo.conf(t) t.screen = false error(setmetatable({}, {__tostring = function() return "an error object" end})) end
LUA

echo "== conf_load_error"
mkdir -p "$TMP/broken"
echo 'this is not lua' > "$TMP/broken/conf.lua"
echo 'print("main.lua")' > "$TMP/broken/main.lua"
"$VEMO" "$TMP/broken" | grep -v -e '^stack traceback:' -e $'^\t'
