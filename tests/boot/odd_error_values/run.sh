# The error printer shows the game's own error whatever the value: one whose __tostring
# gives no text, or fails, is shown as Lua shows it without that metamethod (addresses
# replaced here), and keeps its metatable; a NUL is shown as \000, and the text after it
# and the traceback are kept. Init and run errors alike.
mkdir -p "$TMP/g"
echo 'function vemo.conf(t) for k in pairs(t.modules) do t.modules[k] = false end end' > "$TMP/g/conf.lua"
cat > "$TMP/g/main.lua" <<'LUA'
local mt
local function raise(value, meta)
	mt = meta
	error(setmetatable(value, meta))
end
local values = {
	table_from_tostring = function() raise({}, {__tostring = function(self) return self end}) end,
	nil_from_tostring = function() raise({}, {__tostring = function() end}) end,
	tostring_fails = function() raise({}, {__tostring = function() error("inner") end}) end,
	protected_metatable = function() raise({}, {__tostring = function() return {} end, __metatable = false}) end,
	number_from_tostring = function() raise({}, {__tostring = function() return 7 end}) end,
	userdata = function()
		local u = newproxy(true)
		mt = getmetatable(u)
		mt.__tostring = function() return u end
		error(u)
	end,
	nul_inside = function() error("before\0after") end,
	nul_first = function() error("\0\0x", 0) end,
	nul_at_end = function() error("end\0", 0) end,
}
local case = values[os.getenv("CASE")]
if os.getenv("PHASE") == "init" then case() end
function vemo.run() case() end
local shown = vemo.errhand
function vemo.errhand(msg)
	shown(msg)
	if type(msg) ~= "string" then print("metatable kept", debug.getmetatable(msg) == mt) end
end
LUA
shown() { sed -e 's/: 0x[0-9a-f]*/: ADDR/g' -e 's/:[0-9]*:/:N:/g' -e 's/:[0-9]*>/:N>/g'; }
for c in table_from_tostring nil_from_tostring tostring_fails protected_metatable \
	number_from_tostring userdata nul_inside nul_first nul_at_end; do
	echo "== $c"
	CASE=$c "$VEMO" "$TMP/g" | shown
done
echo "== init phase: the traceback is kept after a NUL"
CASE=nul_inside PHASE=init "$VEMO" "$TMP/g" | shown
