// Whole scenes through vemo.physics from Lua against the same scenes on Box2D driven
// directly: the two must agree to the last bit.
#include "lua_scene.h"
#include "../../support/physics/circle_scene.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{

using namespace circlescene;

// The settings become Lua locals ahead of LUA, which must leave w and bodies in scope for the code
// after it. Coordinates come back flat, so circle i (from 1) sits at 2i - 1 and 2i.
std::vector<double> circlesThroughLua(int n, int steps, bool callback)
{
	char head[120];
	snprintf(head, sizeof(head), "local n, steps, callback = %d, %d, %s\n", n, steps, callback ? "true" : "false");
	return runLuaScene(std::string(head) + LUA + R"(
		if callback then
			local events = 0
			local function count(a, b, c) events = events + 1 end
			w:setCallbacks(count, count, count)
		end
		for s = 1, steps do w:update(1 / 60) end
		local out = {}
		for i = 1, n do
			local x, y = bodies[i]:getPosition()
			out[2 * i - 1], out[2 * i] = x, y
		end
		return out
	)");
}

std::vector<double> circlesOnBox2D(int n, int steps)
{
	// Box2D runs in units of METER, so gravity is divided by it here and positions are multiplied
	// by it below.
	b2World world(b2Vec2(0.0f, 300.0f / METER));
	std::vector<b2Body *> bodies = buildOnBox2D(world, n);
	for (int s = 0; s < steps; ++s)
		world.Step(1.0f / 60.0f, 10, 10);
	std::vector<double> out;
	for (b2Body *b : bodies)
	{
		out.push_back(METER * b->GetPosition().x);
		out.push_back(METER * b->GetPosition().y);
	}
	return out;
}

TEST(PhysicsScene, CirclesInABoxMatchBox2D)
{
	// The third case repeats the second with callbacks that only count. The Box2D side takes no
	// such flag, so the callbacks must leave the motion unchanged.
	struct Case
	{
		int n;
		bool callback;
	} cases[] = {{500, false}, {1000, false}, {1000, true}};
	const int steps = 300;
	for (const Case &c : cases)
	{
		std::vector<double> lua = circlesThroughLua(c.n, steps, c.callback);
		std::vector<double> engine = circlesOnBox2D(c.n, steps);
		// A failed Lua scene returns an empty vector; stopping here keeps the loop from comparing
		// nothing and passing.
		ASSERT_EQ(lua.size(), engine.size());
		// Mismatches are counted, so a diverging scene gives one message rather than up to 2000.
		int differ = 0;
		for (size_t i = 0; i < lua.size(); ++i)
			differ += lua[i] != engine[i];
		EXPECT_EQ(differ, 0) << c.n << " circles" << (c.callback ? " with a callback" : "");
	}
}

} // anonymous namespace
