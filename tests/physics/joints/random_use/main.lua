-- Random use of every joint call, with worlds, bodies and joints made, destroyed and
-- collected in any order and fed extreme numbers: only Lua errors may come of it,
-- never a crash or a sanitizer report.
require("vemo.physics")

local P

local function pick(t)
	if #t > 0 then return t[math.random(#t)] end
end

local extremes = {0, 1, -1, 0.5, 2, 30, 100, -100, 1e-7, 1e-30, 1e30, -1e30, 3.4e38}

local function num()
	if math.random() < 0.3 then return pick(extremes) end
	return (math.random() - 0.5) * 400
end

local function run(seed)
	math.randomseed(seed)
	local worlds, bodies, joints = {}, {}, {}
	local ops = {
		function() worlds[#worlds + 1] = P.newWorld(-500, -500, 500, 500, 0, num(), true) end,
		function()
			local m = math.random() < 0.3 and 0 or math.random() * 3
			local b = P.newBody(pick(worlds), num(), num(), m, m)
			bodies[#bodies + 1] = b
			if math.random() < 0.5 then P.newCircleShape(b, math.random() * 20 + 1) end
		end,
		function() joints[#joints + 1] = P.newDistanceJoint(pick(bodies), pick(bodies), num(), num(), num(), num()) end,
		function() joints[#joints + 1] = P.newMouseJoint(pick(bodies), num(), num()) end,
		function() joints[#joints + 1] = P.newRevoluteJoint(pick(bodies), pick(bodies), num(), num()) end,
		function() joints[#joints + 1] = P.newPrismaticJoint(pick(bodies), pick(bodies), num(), num(), num(), num()) end,
		function()
			joints[#joints + 1] = P.newPulleyJoint(pick(bodies), pick(bodies), num(), num(), num(), num(),
				num(), num(), num(), num(), num())
		end,
		function() joints[#joints + 1] = P.newGearJoint(pick(joints), pick(joints), num()) end,
		function() local w = pick(worlds) for i = 1, 3 do w:update(1 / 60) end end,
		function() pick(joints):destroy() end,
		function() pick(bodies):destroy() end,
		function() table.remove(joints, math.random(#joints)) collectgarbage() end,
		function() table.remove(bodies, math.random(#bodies)) collectgarbage() end,
		function() if #worlds > 1 then table.remove(worlds, math.random(#worlds)) collectgarbage() end end,
		function() pick(bodies):setPosition(num() * 10, num() * 10) end,
		function() pick(bodies):setMass(0, 0, math.random(0, 1), math.random(0, 1)) end,
		function()
			local j = pick(joints)
			local names = {}
			for k, v in pairs(getmetatable(j)) do
				if type(v) == "function" and k:sub(1, 2) ~= "__" then names[#names + 1] = k end
			end
			table.sort(names)
			j[pick(names)](j, num(), num())
		end,
	}
	for i = 1, 2000 do
		local op = #worlds == 0 and 1 or math.random(#ops + 6)
		pcall(ops[math.min(op, #ops)])
	end
end

function vemo.run()
	P = vemo.physics
	for seed = 1, 5 do
		run(seed)
		collectgarbage()
		print("seed", seed, "done")
	end
end
