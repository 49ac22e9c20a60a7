-- The driver of a fuzzing thread: the engine's text comes first in the same chunk. The
-- thread fuzzes every module it can open, trades hostile messages with the others, and
-- ends by itself after a bounded number of calls.
function run(F, seed)
	local me = vemo.thread.getThread()
	local name = me:getName()
	local h = 0
	for i = 1, #name do h = (h * 31 + name:byte(i)) % 1000003 end
	for _, m in ipairs(F.MODULES) do
		pcall(require, "vemo." .. m)
	end
	local S = F.new({seed = seed * 7919 + h, inthread = true, id = name})
	local main = vemo.thread.getThread("main")
	S.put(me)
	S.put(main)
	S.put(vemo._vera_ttf)
	S.extras = {
		function()
			local ok, list = pcall(vemo.thread.getThreads)
			if ok and type(list) == "table" then
				for _, n in ipairs(F.sortedkeys(list)) do
					pcall(list[n].send, list[n], S.rng.pick({"hostile", "object", "x", "error"}), S.value())
				end
			end
		end,
		function()
			for _, n in ipairs({"hostile", "seed", "x", "error"}) do
				local ok, v = pcall(me.receive, me, n)
				if ok then S.put(v) end
			end
		end,
	}
	for i = 1, tonumber(os.getenv("FUZZ_THREAD_ACTIONS")) or 150 do
		S.step(false)
		if i % 25 == 0 then S.revive() end
	end
	pcall(main.send, main, "object", S.value())
end
