-- Thread code read from a game file.
local main = vemo.thread.getThread("main")
main:send("worker", "ran from " .. vemo._curthread:getName())
