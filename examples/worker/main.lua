-- A worker thread with a progress bar: the thread counts primes while the game keeps
-- drawing. The limit can be given on the command line: vemo examples/worker 100000

local worker
local limit = 300000
local progress = 0
local result

function vemo.load(arg)
	-- arg[1] is the game's folder; the words after it follow.
	limit = tonumber(arg[2]) or limit

	-- A string names a file of the game, whose contents are the thread's code. Each thread
	-- has a name of its own: a second thread under the same name gives nil.
	worker = vemo.thread.newThread("primes", "worker.lua")
	worker:start()
	-- The game and the thread share the mailbox of the thread's object.
	worker:send("limit", limit)
end

function vemo.update(dt)
	-- receive takes a value out of the mailbox, or gives nil when there is none.
	local p = worker:receive("progress")
	if p then
		progress = p
	end
	local found = worker:receive("result")
	if found then
		result = found
		print(result .. " primes up to " .. limit)
		-- The thread has nothing left to do: wait returns at once.
		worker:wait()
	end
	-- A thread that fails leaves its error message in its mailbox under "error".
	local err = worker:receive("error")
	if err then
		error("the worker failed: " .. err)
	end
end

function vemo.keypressed(key)
	if key == "escape" then
		vemo.event.push("q")
	end
end

function vemo.quit()
	-- Killing is cooperative: the thread stops at its next Lua instruction.
	if not result then
		worker:kill()
	end
end

function vemo.draw()
	local w = 240
	vemo.graphics.setColor(80, 80, 80)
	vemo.graphics.rectangle("line", 40, 110, w, 20)
	vemo.graphics.setColor(90, 200, 90)
	vemo.graphics.rectangle("fill", 41, 111, math.floor((w - 2) * progress), 18)
	vemo.graphics.setColor(255, 255, 255)
	if result then
		vemo.graphics.printf(result .. " primes up to " .. limit, 0, 140, 320, "center")
	else
		vemo.graphics.printf("counting primes up to " .. limit .. "...", 0, 140, 320, "center")
	end
	-- The frame rate is 0 during the first second: it is counted once a second.
	vemo.graphics.print("fps " .. vemo.timer.getFPS(), 4, 4)
end
