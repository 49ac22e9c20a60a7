-- Every key name goes through SDL's queue and comes back as itself; names outside the
-- vocabulary are refused by push and nothing reaches the queue.
local names = {
	"backspace", "tab", "clear", "return", "pause", "escape",
	" ", "!", "\"", "#", "$", "&", "'", "(", ")", "*", "+", ",", "-", ".", "/",
	"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
	":", ";", "<", "=", ">", "?", "@", "[", "\\", "]", "^", "_", "`",
	"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
	"n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
	"delete", "kp0", "kp1", "kp2", "kp3", "kp4", "kp5", "kp6", "kp7", "kp8", "kp9",
	"kp.", "kp/", "kp*", "kp-", "kp+", "kpenter", "kp=",
	"up", "down", "right", "left", "insert", "home", "end", "pageup", "pagedown",
	"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12", "f13", "f14", "f15",
	"numlock", "capslock", "scrollock", "rshift", "lshift", "rctrl", "lctrl", "ralt", "lalt",
	"rmeta", "lmeta", "lsuper", "rsuper", "mode", "compose", "help", "print", "sysreq", "break",
	"menu", "power", "euro", "undo",
}

local function collect()
	local got = {}
	for e, a, b in vemo.event.poll() do
		got[#got + 1] = table.concat({tostring(e), tostring(a), tostring(b)}, "|")
	end
	return got
end

function vemo.load()
	collect() -- whatever opening the window queued
	local back = 0
	for i, name in ipairs(names) do
		local pushed = vemo.event.push("kp", name, 1000 + i) and vemo.event.push("kr", name)
		local got = collect()
		local want = {"kp|" .. name .. "|" .. (1000 + i), "kr|" .. name .. "|nil"}
		if pushed and #got == 2 and got[1] == want[1] and got[2] == want[2] then
			back = back + 1
		else
			print("key '" .. name .. "' came back as: " .. table.concat(got, ", "))
		end
	end
	print(#names .. " names, " .. back .. " came back as themselves")

	local refused = {"esc", "Escape", "ESCAPE", "scrolllock", "%", "", "space", "kp enter",
		"f16", "kp10", "A", "left shift", "world_0"}
	for _, name in ipairs(refused) do
		print(string.format("push('kp', %q): %s; push('kr', %q): %s", name,
			tostring(vemo.event.push("kp", name, 65)), name, tostring(vemo.event.push("kr", name))))
	end
	print("queued after the refusals: " .. #collect())

	vemo.event.push("q")
end
