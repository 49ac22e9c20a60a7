-- The built-in scene shown when no game can be mounted: a pink tank rolls through a scrolling
-- landscape, its wheels showing the release number, under a bubble with the logo. Any key press
-- or joystick button release ends it.
--
-- This file is the head of the boot chunk: it only defines vemo.nogame, which in turn only
-- installs the scene's callbacks. Everything else lives inside that function so that none of
-- its names reach the rest of the boot script.

function vemo.nogame()
	local pi = math.pi

	-- The three digits of the release number, as "d.d.d" gives them; a part that is not there
	-- shows 0.
	local function releaseDigits(s)
		s = tostring(s or "")
		local a, b, c = s:match("(%d)%.(%d)%.(%d)")
		if not a then a, b = s:match("(%d)%.(%d)") end
		if not a then a = s:match("(%d)") end
		return tonumber(a) or 0, tonumber(b) or 0, tonumber(c) or 0
	end

	local images = {}

	-- A picture that moves from its start by (dx, dy), turning by r, over `duration` seconds, then
	-- starts again.
	local function newScroller(o)
		o.x = o.x or 0
		o.y = o.y or 0
		o.dx = o.dx or -160
		o.dy = o.dy or 0
		o.scale = o.scale or 1
		o.r = o.r or 0
		o.duration = o.duration or 30
		o.passed = o.passed or 0
		o.alpha = o.alpha or 255
		function o:update(dt)
			local passed = self.passed + dt
			if passed ~= passed or passed == math.huge or passed == -math.huge then
				-- An endless or undefined step: start the cycle again.
				passed = 0
			elseif passed > 1000 * self.duration then
				-- Far ahead: skip the whole cycles at once rather than one at a time.
				passed = passed % self.duration
			end
			while passed > self.duration do
				passed = passed - self.duration
			end
			self.passed = passed
		end
		function o:draw()
			local t = self.passed / self.duration
			vemo.graphics.setColor(255, 255, 255, self.alpha)
			vemo.graphics.draw(self.image, self.x + self.dx * t, self.y + self.dy * t, self.r * t,
				self.scale, self.scale)
			vemo.graphics.setColor(255, 255, 255, 255)
		end
		return o
	end

	-- Moves left to x = tx at `speed` pixels a second; the cycle length follows from the distance.
	local function towards(o, tx, speed)
		o.dx = tx - o.x
		o.duration = -o.dx / speed
		return newScroller(o)
	end

	local function newTree()
		local x = 320 + math.random(0, 320)
		local y = 10 + math.random(0, 16)
		return towards({ image = images.tree01, x = x, y = y }, -200, 100)
	end

	local function newHill(pool, spread, speed)
		local image = pool[math.random(1, #pool)]
		local x = 320 + math.random(0, 320)
		local y = 20 + spread - math.random(0, 2 * spread)
		return towards({ image = image, x = x, y = y }, -200, speed)
	end

	local function newStar()
		local x = 120 + math.random(0, 320)
		local y = -80 + math.random(0, 120)
		local alpha = 100 + math.random(1, 155)
		local o = { image = images.star, x = x, y = y, r = 5 * pi, scale = 1, alpha = alpha }
		o.dy = 160
		return towards(o, -50, 40)
	end

	-- The track: 30 links running round a loop of two straight runs and two half circles, once
	-- every 4 seconds (a second for each of the four parts).
	local function newBelt(bx, by)
		local belt = { x = bx, y = by, radius = 30, teeth = {} }
		local r = belt.radius
		local w = r * pi
		for i = 0, 29 do
			belt.teeth[i + 1] = { t = 4 * i / 30, x = 0, y = 0 }
		end
		function belt:update(dt)
			for _, tooth in ipairs(self.teeth) do
				tooth.t = tooth.t + dt
				local t = tooth.t
				if t < 1 then
					tooth.x, tooth.y = bx + w * t, by
				elseif t < 2 then
					local u = 2 - t
					tooth.x = bx + w + r * math.cos(pi / 2 - pi * u)
					tooth.y = by + r + r * math.sin(pi / 2 - pi * u)
				elseif t < 3 then
					tooth.x, tooth.y = bx + w * (3 - t), by + 2 * r
				elseif t < 4 then
					local u = 3 - t
					tooth.x = bx + r * math.cos(pi / 2 - pi * u)
					tooth.y = by + r + r * math.sin(pi / 2 - pi * u)
				else
					tooth.t = t - 4
				end
			end
		end
		function belt:draw()
			for _, tooth in ipairs(self.teeth) do
				vemo.graphics.draw(images.belt_tooth, tooth.x, tooth.y)
			end
		end
		return belt
	end

	local function newTank(digits)
		local tank = { x = 40, y = 175, spacing = 49, angle = 0 }
		tank.belt = newBelt(tank.x - 7, tank.y - 37)
		tank.wheels = {}
		for i, d in ipairs(digits) do
			tank.wheels[i] = images["wheel_" .. d]
		end
		function tank:update(dt)
			self.angle = self.angle + dt * pi / 2
			self.belt:update(dt)
		end
		function tank:draw()
			local g = vemo.graphics
			g.draw(images.turret_cannon, self.x + 30, self.y - 80)
			g.draw(images.turret_body, self.x - 12, self.y - 110)
			g.draw(images.belt_track, self.belt.x - 74, self.belt.y - 28)
			for i, wheel in ipairs(self.wheels) do
				g.draw(wheel, self.x + (i - 1) * self.spacing, self.y, self.angle, 1, 1, 32, 32)
			end
			self.belt:draw()
		end
		return tank
	end

	local function newBubble()
		local bubble = { x = 90, y = -50, angle = 0 }
		function bubble:update(dt)
			self.angle = self.angle + 5 * dt
		end
		function bubble:draw()
			local yv = 5 * math.sin(self.angle)
			vemo.graphics.draw(images.bubble, self.x, self.y + yv)
			vemo.graphics.draw(images.vemo, self.x + 8, self.y + 95 + yv)
		end
		return bubble
	end

	-- A draw list paints its newest object first, so what was added first ends up on top.
	local function newList()
		local list = {}
		function list:add(o)
			self[#self + 1] = o
		end
		function list:update(dt)
			for _, o in ipairs(self) do
				o:update(dt)
			end
		end
		function list:draw()
			for i = #self, 1, -1 do
				self[i]:draw()
			end
		end
		return list
	end

	local background, foreground

	function vemo.conf(t)
		t.title = "*Tank* you for using VEMO " .. vemo._version_string .. " (" .. vemo._version_codename .. ")"
		t.modules.audio = false
		t.modules.physics = false
		t.modules.sound = false
		t.modules.joystick = true
		t.modules.font = true
		t.screen.width = 320
		t.screen.height = 240
	end

	function vemo.load()
		local digits = { releaseDigits(vemo._version_string) }

		vemo.mouse.setVisible(false)
		vemo.graphics.setBackgroundColor(132, 202, 255)
		vemo.graphics.setFont(vemo.graphics.newFont(vemo._vera_ttf, 14))

		local names = { "belt_tooth", "belt_track", "turret_body", "turret_cannon", "star",
			"knoll01", "knoll02", "knoll03", "knoll04", "tree01", "bubble", "vemo" }
		for d = 0, 9 do
			names[#names + 1] = "wheel_" .. d
		end
		for _, name in ipairs(names) do
			images[name] = vemo.graphics.newImage(vemo["_" .. name .. "_png"])
		end
		local nearHills = { images.knoll01, images.knoll02 }
		local farHills = { images.knoll03, images.knoll04 }

		background, foreground = newList(), newList()
		foreground:add(newBubble())
		foreground:add(newTank(digits))
		for _ = 1, 3 do
			background:add(newTree())
		end
		for _ = 1, 2 do
			background:add(newHill(nearHills, 20, 40))
		end
		for _ = 1, 40 do
			background:add(newStar())
		end
		for _ = 1, 5 do
			background:add(newHill(farHills, 40, 20))
		end

		-- Spread the scrolling things over their cycles, so the first frame is not empty.
		background:update(10)
		foreground:update(10)
	end

	function vemo.update(dt)
		background:update(dt)
		foreground:update(dt)
		vemo.timer.sleep(10)
	end

	function vemo.draw()
		local g = vemo.graphics
		background:draw()
		g.setColor(146, 201, 87)
		g.rectangle("fill", 0, 212, 320, 28)
		g.setColor(205, 227, 161)
		g.rectangle("fill", 0, 208, 320, 4)
		g.setColor(255, 255, 255)
		g.print("fps: " .. vemo.timer.getFPS(), 2, 2)
		foreground:draw()
	end

	function vemo.keypressed(key)
		vemo.event.push("q")
	end

	function vemo.joystickreleased(joystick, button)
		vemo.event.push("q")
	end
end
