-- A physics toy: boxes and balls fall onto the ground, a chain of distance joints hangs
-- from a fixed point, and the left mouse button drags a piece with a mouse joint.
--
-- Everything the game hands the physics module is in pixels and radians; the world turns
-- pixels into metres with its meter (30 pixels by default), so a 30-pixel box is a box of
-- one metre to the simulation. Forces and impulses are in the simulation's own units.

local world
local pieces = {}
local links = {}
local drag -- the mouse joint while a piece is held
local hits = 0

-- Contact callbacks get the values given to the two shapes with setData, and the Contact.
-- The world calls them after its step has ended, so a callback may change bodies freely.
local function touched(a, b, contact)
	hits = hits + 1
end

local function addPiece(x, y, round)
	-- A body made without a mass is static; the mass is set from the shapes below.
	local body = vemo.physics.newBody(world, x, y)
	local shape
	if round then
		shape = vemo.physics.newCircleShape(body, 10)
	else
		shape = vemo.physics.newRectangleShape(body, 20, 20)
	end
	shape:setDensity(1)
	shape:setRestitution(0.3)
	shape:setData("piece")
	-- The density counts only from here: the body is now dynamic, with the shapes' mass.
	body:setMassFromShapes()
	pieces[#pieces + 1] = {body = body, shape = shape, round = round}
end

function vemo.load()
	-- The world box (bodies that leave it freeze), then gravity in pixels per second squared.
	world = vemo.physics.newWorld(-200, -200, 520, 440, 0, 300, true)
	world:setCallbacks(touched, nil, nil, nil)

	-- Mass 0 and inertia 0: a static body, the ground.
	local ground = vemo.physics.newBody(world, 160, 230, 0, 0)
	local floor = vemo.physics.newRectangleShape(ground, 300, 10)
	floor:setData("ground")
	pieces.ground = {body = ground, shape = floor}

	for i = 1, 6 do
		addPiece(30 + i * 30, 40 - i * 15, i % 2 == 0)
	end

	-- A chain: a static hook and five small balls, each joined to the one above it.
	local above = vemo.physics.newBody(world, 260, 20, 0, 0)
	for i = 1, 5 do
		local body = vemo.physics.newBody(world, 260 + i * 12, 20)
		local shape = vemo.physics.newCircleShape(body, 4)
		shape:setDensity(1)
		shape:setData("link")
		body:setMassFromShapes()
		-- The two anchor points are in world pixels; the length is their distance now.
		local joint = vemo.physics.newDistanceJoint(above, body, above:getX(), above:getY(), body:getX(), body:getY())
		links[#links + 1] = {body = body, joint = joint}
		above = body
	end
end

function vemo.update(dt)
	if drag then
		drag:setTarget(vemo.mouse.getPosition())
	end
	world:update(dt)
end

function vemo.mousepressed(x, y, button)
	if button ~= "l" or drag then
		return
	end
	for _, piece in ipairs(pieces) do
		if piece.shape:testPoint(x, y) then
			-- The joint pulls the body's point under the mouse towards the target.
			drag = vemo.physics.newMouseJoint(piece.body, x, y)
			return
		end
	end
end

function vemo.mousereleased(x, y, button)
	if button == "l" and drag then
		drag:destroy()
		drag = nil
	end
end

function vemo.keypressed(key)
	if key == "escape" then
		vemo.event.push("q")
	elseif key == " " then -- the space key is named " "
		addPiece(160, 0, false)
	end
end

function vemo.draw()
	-- The drawing colour applies to primitives only.
	vemo.graphics.setColor(120, 200, 120)
	vemo.graphics.polygon("fill", pieces.ground.shape:getPoints())
	for _, piece in ipairs(pieces) do
		vemo.graphics.setColor(230, 180, 90)
		if piece.round then
			local x, y = piece.shape:getWorldCenter()
			vemo.graphics.circle("fill", x, y, piece.shape:getRadius(), 16)
		else
			vemo.graphics.polygon("fill", piece.shape:getPoints())
		end
	end
	vemo.graphics.setColor(200, 200, 255)
	for _, link in ipairs(links) do
		local x1, y1, x2, y2 = link.joint:getAnchors()
		vemo.graphics.line(x1, y1, x2, y2)
		vemo.graphics.circle("line", link.body:getX(), link.body:getY(), 4, 8)
	end
	vemo.graphics.setColor(255, 255, 255)
	vemo.graphics.print("contacts: " .. hits .. "  space: new box", 8, 8)
end
