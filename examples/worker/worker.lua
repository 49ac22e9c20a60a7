-- The worker: counts the primes up to a limit and reports how far it got.
--
-- It runs in a Lua state of its own: none of the game's globals or functions are here.
-- It has Lua's standard libraries, vemo.thread and whatever vemo module it requires
-- (every one but graphics works here), and it talks to the game only through the mailbox
-- of its Thread object.

-- Without a name, getThread answers this thread's own object.
local me = vemo.thread.getThread()

-- demand waits until the game has sent a value under that name, and takes it out.
local limit = me:demand("limit")

local found = 0
for n = 2, limit do
	local prime = true
	for d = 2, math.floor(math.sqrt(n)) do
		if n % d == 0 then
			prime = false
			break
		end
	end
	if prime then
		found = found + 1
	end
	-- A name holds one value: each progress report replaces the one before.
	if n % 1000 == 0 then
		me:send("progress", n / limit)
	end
end

me:send("progress", 1)
me:send("result", found)
