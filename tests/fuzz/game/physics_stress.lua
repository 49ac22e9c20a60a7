-- The physics stress mode of the fuzz game: worker threads get worlds, bodies, shapes
-- and joints through their mailboxes and move, weigh, push, query, make and destroy
-- them, while this state steps the same worlds with contact callbacks set (callbacks
-- that use physics objects too, and send the messages the workers wait for). Every few
-- frames a world is replaced: this state drops it while the workers still hold parts of
-- it. Every call is protected; the run passes when it ends normally.
--   vemo tests/fuzz/game seed frames physics
-- FUZZ_THREADS sets the number of workers (3 by default).
return function(seed, budget)
	local F = require("fuzz")
	require("vemo.physics")
	require("vemo.thread")
	local P = vemo.physics

	-- What both sides run: a pool of physics objects and random operations on it.
	local COMMON = [==[
require("vemo.physics")
local P = vemo.physics
local function kind(o)
	if type(o) ~= "userdata" then return end
	for _, k in ipairs({"World", "Body", "Shape", "Joint", "Contact"}) do
		local ok, is = pcall(function() return o:typeOf(k) end)
		if ok and is then return k end
	end
end

function newpool(rng, size)
	local pool = {slots = {}, size = size}
	function pool.put(o)
		if o == nil or kind(o) == nil then return end
		pool.slots[rng.int(pool.size)] = o
	end
	function pool.get(k)
		for _ = 1, 8 do
			local o = pool.slots[rng.int(pool.size)]
			if o ~= nil and kind(o) == k then return o end
		end
	end
	return pool
end

-- Mostly plausible numbers, now and then one the bindings must refuse.
local function num(rng, n)
	if rng.chance(3) then return rng.pick({0 / 0, math.huge, -math.huge, -1e30, 1e30}) end
	return rng.int(2 * n + 1) - n - 1
end

local function gc(o)
	local mt = getmetatable(o)
	if type(mt) == "table" and type(rawget(mt, "__gc")) == "function" then pcall(rawget(mt, "__gc"), o) end
end

local function body(rng, pool)
	local w = pool.get("World")
	if w == nil then return end
	local ok, b = pcall(P.newBody, w, num(rng, 300), num(rng, 300), rng.int(3) - 1, rng.int(3) - 1)
	if not ok then return end
	local s
	if rng.chance(50) then
		ok, s = pcall(P.newCircleShape, b, rng.int(12))
	else
		ok, s = pcall(P.newRectangleShape, b, 0, 0, rng.int(20), rng.int(20), num(rng, 3))
	end
	if ok then pool.put(s) end
	pcall(b.setMassFromShapes, b)
	pool.put(b)
	return b
end

local BODY = {
	function(b, rng) b:setPosition(num(rng, 300), num(rng, 300)) end,
	function(b, rng) b:setX(num(rng, 300)) b:setY(num(rng, 300)) end,
	function(b, rng) b:setAngle(num(rng, 7)) end,
	function(b, rng) b:setMass(num(rng, 5), num(rng, 5), num(rng, 5), num(rng, 20)) end,
	function(b, rng) b:setMassFromShapes() end,
	function(b, rng) b:setInertia(num(rng, 20)) end,
	function(b, rng) b:applyForce(num(rng, 100), num(rng, 100)) end,
	function(b, rng) b:applyForce(num(rng, 100), num(rng, 100), num(rng, 300), num(rng, 300)) end,
	function(b, rng) b:applyImpulse(num(rng, 10), num(rng, 10)) end,
	function(b, rng) b:applyTorque(num(rng, 10)) end,
	function(b, rng) b:setLinearVelocity(num(rng, 100), num(rng, 100)) end,
	function(b, rng) b:setAngularVelocity(num(rng, 5)) end,
	function(b, rng) b:setLinearDamping(num(rng, 2)) b:setAngularDamping(num(rng, 2)) end,
	function(b, rng) b:getPosition() b:getLinearVelocity() b:getWorldCenter() b:getLocalCenter() end,
	function(b, rng) b:getWorldPoint(1, 2) b:getLocalPoint(3, 4) b:getLinearVelocityFromWorldPoint(5, 6) end,
	function(b, rng) b:isFrozen() b:isSleeping() b:isStatic() b:getMass() b:getInertia() b:getAngle() end,
	function(b, rng) b:setBullet(rng.chance(50)) b:setAllowSleeping(rng.chance(50)) end,
	function(b, rng) if rng.chance(50) then b:wakeUp() else b:putToSleep() end end,
	function(b, rng) b:setFixedRotation(rng.chance(50)) end,
	function(b, rng, pool)
		local ok, s = pcall(P.newCircleShape, b, num(rng, 10), num(rng, 10), rng.int(10))
		if ok then pool.put(s) if rng.chance(50) then s:destroy() end end
	end,
	function(b, rng, pool)
		local ok, s = pcall(P.newPolygonShape, b, 0, 0, 10, 0, 10, 10, 0, 10)
		if ok then pool.put(s) end
	end,
	function(b, rng) if rng.chance(20) then b:destroy() end end,
	function(b, rng) if rng.chance(10) then gc(b) end end,
}

local SHAPE = {
	function(s, rng) s:testPoint(num(rng, 300), num(rng, 300)) end,
	function(s, rng) s:testSegment(num(rng, 300), num(rng, 300), num(rng, 300), num(rng, 300)) end,
	function(s, rng) s:getBoundingBox() end,
	function(s, rng) s:setFriction(num(rng, 2)) s:setRestitution(num(rng, 2)) s:setDensity(num(rng, 3)) end,
	function(s, rng) s:setSensor(rng.chance(30)) end,
	function(s, rng) s:setFilterData(rng.int(65536) - 1, rng.int(65536) - 1, num(rng, 5)) end,
	function(s, rng) s:setCategory(rng.int(16)) s:setMask(rng.int(16), rng.int(16)) s:getMask() s:getCategory() end,
	function(s, rng) s:setGroupIndex(num(rng, 3)) s:getGroupIndex() end,
	function(s, rng) s:setData(rng.pick({"a", 1, true, {}})) end,
	function(s, rng) s:getData() s:getType() s:getFriction() s:isSensor() end,
	function(s, rng) if s.getPoints then s:getPoints() else s:getRadius() s:getWorldCenter() end end,
	function(s, rng) if rng.chance(20) then s:destroy() end end,
	function(s, rng) if rng.chance(10) then gc(s) end end,
}

local JOINT = {
	function(j, rng) j:getAnchors() j:getReactionForce() j:getReactionTorque() j:getType() end,
	function(j, rng) j:setCollideConnected(rng.chance(50)) j:getCollideConnected() end,
	function(j, rng)
		for _, m in ipairs({"setLength", "setFrequency", "setDampingRatio", "setMotorSpeed",
			"setMaxMotorTorque", "setMaxMotorForce", "setLowerLimit", "setUpperLimit", "setRatio",
			"setMaxForce", "setConstant"}) do
			if j[m] and rng.chance(30) then pcall(j[m], j, num(rng, 20)) end
		end
	end,
	function(j, rng)
		if j.setTarget then j:setTarget(num(rng, 300), num(rng, 300)) end
		if j.setLimits then j:setLimits(-num(rng, 3), num(rng, 3)) end
		if j.setMaxLengths then j:setMaxLengths(num(rng, 200), num(rng, 200)) end
		if j.setMotorEnabled then j:setMotorEnabled(rng.chance(50)) end
		if j.setLimitsEnabled then j:setLimitsEnabled(rng.chance(50)) end
		if j.getJointAngle then j:getJointAngle() j:getJointSpeed() j:getMotorTorque() end
		if j.getJointTranslation then j:getJointTranslation() j:getMotorForce() end
	end,
	function(j, rng) if rng.chance(20) then j:destroy() end end,
	function(j, rng) if rng.chance(10) then gc(j) end end,
}

local WORLD = {
	function(w, rng, pool) body(rng, pool) end,
	function(w, rng, pool)
		local a, b = pool.get("Body"), pool.get("Body")
		if a == nil or b == nil then return end
		local k = rng.int(6)
		local ok, j
		if k == 1 then ok, j = pcall(P.newDistanceJoint, a, b, 0, 0, 10, 10)
		elseif k == 2 then ok, j = pcall(P.newRevoluteJoint, a, b, num(rng, 100), num(rng, 100))
		elseif k == 3 then ok, j = pcall(P.newPrismaticJoint, a, b, 5, 5, 1, 0)
		elseif k == 4 then ok, j = pcall(P.newPulleyJoint, a, b, 0, 0, 50, 0, 0, 10, 50, 10, 1)
		elseif k == 5 then ok, j = pcall(P.newMouseJoint, a, num(rng, 100), num(rng, 100))
		else ok, j = pcall(P.newGearJoint, pool.get("Joint"), pool.get("Joint"), 2)
		end
		if ok then pool.put(j) end
	end,
	function(w, rng) w:setGravity(num(rng, 300), num(rng, 300)) w:getGravity() end,
	function(w, rng) w:getBodyCount() w:getJointCount() w:getMeter() w:isAllowSleep() w:getCallbacks() end,
	function(w, rng) if rng.chance(10) then w:setMeter(20 + rng.int(20)) end end,
	function(w, rng) w:setAllowSleep(rng.chance(50)) end,
	function(w, rng) w:update(1 / 60) end,
	function(w, rng) if rng.chance(10) then w:setCallbacks(function() end) end end,
	function(w, rng) if rng.chance(5) then gc(w) end end,
}

local CONTACT = {
	function(c, rng) c:getPosition() c:getVelocity() c:getNormal() c:getSeparation() c:getFriction() end,
}

local OPS = {World = WORLD, Body = BODY, Shape = SHAPE, Joint = JOINT, Contact = CONTACT}

-- One random operation on an object of the pool. Failures are expected and ignored.
function operate(rng, pool)
	local o = pool.slots[rng.int(pool.size)]
	if o == nil then return end
	local k = kind(o)
	if k == nil then return end
	local list = OPS[k]
	pcall(list[rng.int(#list)], o, rng, pool)
end
]==]

	local WORKER = [==[
local me = vemo.thread.getThread()
local main = vemo.thread.getThread("main")
local rng = F.rng(seed * 7919 + tonumber(me:getName():match("%d+")))
local pool = newpool(rng, 40)
local i = 0
while me:receive("stop") == nil do
	i = i + 1
	for _, name in ipairs({"world", "o1", "o2", "o3", "o4", "o5", "o6"}) do
		local o = me:receive(name)
		if o ~= nil then pool.put(o) end
	end
	for _ = 1, 20 do operate(rng, pool) end
	if i % 10 == 0 then
		-- Back to the main state, which uses it too.
		local o = pool.slots[rng.int(pool.size)]
		if o ~= nil then pcall(main.send, main, "back", o) end
		collectgarbage("step")
	end
	-- Wait for the main state, which may be delivering contacts just now.
	if i % 7 == 0 then me:demand("tick") end
end
]==]

	local libsource = vemo.filesystem.read("fuzz.lua")
	local rng = F.rng(seed)
	local env = setmetatable({}, {__index = _G})
	setfenv(assert(loadstring(COMMON, "common.lua")), env)()
	local pool = env.newpool(rng, 60)
	local operate = env.operate

	local workers = {}
	local ticks = 0
	local function tick()
		ticks = ticks + 1
		for _, t in ipairs(workers) do t:send("tick", ticks) end
	end

	local function callback(a, b, contact)
		pool.put(contact)
		for _ = 1, rng.int(3) - 1 do operate(rng, pool) end
		if rng.chance(5) then tick() end
	end

	-- A world with a floor and bodies that fall onto it, so that contacts come.
	local function scene()
		local w = P.newWorld(-2000, -2000, 2000, 2000, 0, 300, rng.chance(50))
		pool.put(w)
		local floor = P.newBody(w, 0, 200)
		pool.put(P.newRectangleShape(floor, 800, 20))
		pool.put(floor)
		local parts = {w}
		for i = 1, 12 do
			local b = P.newBody(w, -100 + 17 * i, 150 - 9 * (i % 4))
			local s = i % 2 == 0 and P.newCircleShape(b, 8) or P.newRectangleShape(b, 14, 14)
			s:setData(i)
			b:setMassFromShapes()
			pool.put(b)
			pool.put(s)
			parts[#parts + 1] = i % 3 == 0 and s or b
		end
		pool.put(P.newRevoluteJoint(floor, parts[3], 0, 190))
		w:setCallbacks(callback, callback, callback, callback)
		for _, t in ipairs(workers) do
			t:send("world", w)
			for k = 1, 6 do t:send("o" .. k, parts[rng.int(#parts)]) end
		end
		return w
	end

	local code = "local F = (function()\n" .. libsource .. "\nend)()\nlocal seed = " .. seed .. "\n" ..
		COMMON .. WORKER
	for i = 1, tonumber(os.getenv("FUZZ_THREADS")) or 3 do
		local t = vemo.thread.newThread("physics" .. i, vemo.filesystem.newFileData(code, "physics_worker.lua"))
		t:start()
		workers[i] = t
	end

	local worlds = {scene(), scene()}
	local frames = 0

	function vemo.load()
		print(("physics stress seed %d, %d frames"):format(seed, budget))
	end

	local done = false

	function vemo.update(dt)
		if done then return end
		frames = frames + 1
		if frames > budget then
			done = true
			for _, t in ipairs(workers) do t:send("stop", true) end
			tick()
			for _, t in ipairs(workers) do
				t:wait()
				local err = t:peek("error")
				if err ~= nil then print("worker error", err) end
			end
			print("physics stress done")
			vemo.event.push("q")
			return
		end
		for i, w in ipairs(worlds) do
			local ok, err = pcall(w.update, w, 1 / 60)
			-- A world whose proxy was given back by hand is replaced.
			if not ok and tostring(err):find("destroyed") then worlds[i] = scene() end
		end
		for _ = 1, 30 do operate(rng, pool) end
		local back = vemo.thread.getThread("main"):receive("back")
		if back ~= nil then pool.put(back) end
		-- A world replaced: this state lets go of it while the workers hold parts of it.
		if frames % 50 == 0 then
			worlds[rng.int(#worlds)] = scene()
			collectgarbage()
		end
		tick()
	end

	function vemo.draw() end
end
