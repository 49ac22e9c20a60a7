-- Collide-connected: overlapping shapes of two joined bodies touch only while the
-- joint allows it, and touch once the joint is gone.
require("vemo.physics")

function vemo.run()
	local P = vemo.physics
	local w = P.newWorld(-1000, -1000, 1000, 1000, 0, 0, true)
	local adds, removes = 0, 0
	w:setCallbacks(function() adds = adds + 1 end, nil, function() removes = removes + 1 end)
	-- A pair the joint newly allows is found at the end of one step and touches in the
	-- next, so each check takes two steps.
	local function step(label, j)
		adds, removes = 0, 0
		w:update(1 / 60)
		w:update(1 / 60)
		print(label, j and j:getCollideConnected(), adds > 0, removes > 0)
	end

	local a = P.newBody(w, 0, 0, 1, 1)
	local b = P.newBody(w, 10, 0, 1, 1)
	P.newCircleShape(a, 20)
	P.newCircleShape(b, 20)
	local j = P.newRevoluteJoint(a, b, 5, 0)
	step("joined", j)
	j:setCollideConnected(true)
	step("allowed", j)
	step("allowed", j)
	j:setCollideConnected(false)
	step("refused", j)
	step("refused", j)
	j:setCollideConnected(true)
	step("allowed", j)
	j:setCollideConnected(false)
	step("refused", j)
	j:destroy()
	step("destroyed")

	-- A pulley lets its bodies touch from the start.
	local c = P.newBody(w, 300, 0, 1, 1)
	local d = P.newBody(w, 310, 0, 1, 1)
	P.newCircleShape(c, 20)
	P.newCircleShape(d, 20)
	local p = P.newPulleyJoint(c, d, 300, -100, 310, -100, 300, 0, 310, 0)
	step("pulley", p)
	p:setCollideConnected(false)
	step("pulley refused", p)
end
