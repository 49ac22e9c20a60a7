-- Runs in its own Lua state, with its own opening of the event module.
require("vemo.event")
local main = vemo.thread.getThread("main")
local refused = 0
for i = 1, 50 do
	if not vemo.event.push("kp", "a", i) then refused = refused + 1 end
end
main:send("refused", refused)
vemo.event.push("kr", "a")
