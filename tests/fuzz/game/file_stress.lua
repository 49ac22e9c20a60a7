-- The file stress mode of the fuzz run (FUZZ_FILES=n): n worker threads and this state use
-- the same few Files at once, each call drawn at random from every File method (open in
-- every mode, close, write, read, seek, tell, eof, getSize, line iteration) and from the
-- module functions on the same names, while Files are sent back and forth and dropped. The
-- run must end normally with every save whole or absent, and no new file being written may
-- ever show in a listing.
local M = {}
local fs = vemo.filesystem
local NAMES = {"stress1.txt", "stress2.txt", "stress3.txt"}

-- Shared with the workers as text: one random operation on one of the Files.
local OPERATIONS = [=[
local fs = vemo.filesystem
local NAMES = {"stress1.txt", "stress2.txt", "stress3.txt"}
local LINE = "0123456789abcdefghijklmnopqrstuvwxyz\n"
local listed

local function operate(rng, files)
	local f = files[rng.int(#files)]
	local k = rng.int(16)
	if k == 1 then
		f:open(rng.pick({"r", "w", "a", "c"}))
	elseif k == 2 then
		f:close()
	elseif k <= 6 then
		f:write(string.rep(LINE, rng.int(4)))
	elseif k == 7 then
		f:read(rng.int(3) == 1 and rng.int(100) or nil)
	elseif k == 8 then
		f:seek(rng.int(200) - 1)
	elseif k == 9 then
		f:tell() f:eof() f:getSize()
	elseif k == 10 then
		local n = 0
		for _ in f:lines() do
			n = n + 1
			if n > rng.int(20) then break end
		end
	elseif k == 11 then
		for _, n in ipairs(fs.enumerate("")) do
			if n:find("^%.vemo") then listed = n end
		end
	elseif k == 12 then
		fs.exists(rng.pick(NAMES)) fs.isFile(rng.pick(NAMES))
	elseif k == 13 then
		fs.read(rng.pick(NAMES))
	elseif k == 14 then
		fs.write(rng.pick(NAMES), string.rep(LINE, rng.int(8)), nil, rng.int(2) == 1 and 3 or nil)
	elseif k == 15 then
		for _ in fs.lines(rng.pick(NAMES)) do end
	else
		files[rng.int(#files)] = fs.newFile(rng.pick(NAMES))
		collectgarbage("step")
	end
end

local function saywhatlisted() return listed end
]=]

local WORKER = [=[
require("vemo.filesystem")
require("vemo.thread")
local F, seed = ...
local me, main = vemo._curthread, vemo.thread.getThread("main")
local rng = F.rng(seed)
local files = {}
for i = 1, 3 do files[i] = me:demand("file" .. i) end
main:send(me:getName(), true)
local ops = 0
while not me:receive("stop") do
	ops = ops + 1
	pcall(operate, rng, files)
	-- Now and then a File goes to the main state and back.
	if rng.int(50) == 1 then main:send("back", files[rng.int(#files)]) end
	local got = me:receive("file")
	if got then files[rng.int(#files)] = got end
end
for _, f in ipairs(files) do pcall(f.close, f) end
main:send(me:getName(), saywhatlisted() or ops)
]=]

local operate, saywhatlisted
local rng, files, workers = nil, {}, {}

function M.start(F, seed, count)
	local chunk = assert(loadstring(OPERATIONS .. "\nreturn operate, saywhatlisted"))
	operate, saywhatlisted = chunk()
	rng = F.rng(seed * 31 + 7)
	for i, name in ipairs(NAMES) do files[i] = fs.newFile(name) end
	local fuzz = fs.read("fuzz.lua")
	local main = vemo.thread.getThread("main")
	for w = 1, count do
		local code = "local F = (function()\n" .. fuzz .. "\nend)()\n" .. OPERATIONS .. "\n"
			.. WORKER:gsub("local F, seed = %.%.%.", "local seed = " .. (seed * 131 + w))
		local t = vemo.thread.newThread("filestress" .. w, fs.newFileData(code, "file_stress_worker.lua"))
		for i, f in ipairs(files) do t:send("file" .. i, f) end
		t:start()
		main:demand(t:getName())
		workers[#workers + 1] = t
	end
end

function M.step()
	local main = vemo.thread.getThread("main")
	for _ = 1, 40 do
		pcall(operate, rng, files)
	end
	local back = main:receive("back")
	if back then
		workers[rng.int(#workers)]:send("file", back)
	end
end

-- Stops the workers and reports, in one line, what went wrong. (The fuzz itself may kill a
-- worker or send it values under any name: only what a worker saw counts.)
function M.finish()
	local main = vemo.thread.getThread("main")
	for _, t in ipairs(workers) do t:send("stop", true) end
	local problems = {}
	for _, t in ipairs(workers) do
		t:wait()
		local result = main:receive(t:getName())
		if type(result) == "string" then problems[#problems + 1] = t:getName() .. " saw " .. result end
	end
	for _, f in ipairs(files) do pcall(f.close, f) end
	if saywhatlisted() then problems[#problems + 1] = "main saw " .. saywhatlisted() end
	for _, name in ipairs(NAMES) do
		local ok, text = pcall(fs.read, name)
		-- A write after a seek past the end leaves the gap as zero bytes, as any file does.
		if ok and not text:match("^[0-9a-z\n%z]*$") then problems[#problems + 1] = name .. " holds broken bytes" end
	end
	for _, n in ipairs(fs.enumerate("")) do
		if n:find("^%.vemo") then problems[#problems + 1] = "listed at the end: " .. n end
	end
	print(#problems == 0 and "file stress done" or "file stress: " .. table.concat(problems, "; "))
end

return M
