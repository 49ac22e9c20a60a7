// Whole scenes through vemo.physics from Lua against the same scenes on Box2D driven
// directly: the two must agree to the last bit.
#include "lua_scene.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{

const float METER = 30.0f;
const float RADIUS = 5.0f;
const float SPACING = 12.0f;
const float WALL = 20.0f;

int columns(int n)
{
	return (int) std::ceil(std::sqrt((double) n));
}

// The benchmark's scene: n circles in staggered rows falling into a walled box whose
// size grows with n, so that a large scene has long walls.
std::vector<double> circlesThroughLua(int n, int steps, bool callback)
{
	char head[160];
	snprintf(head, sizeof(head), "local n, steps, callback, cols = %d, %d, %s, %d\n", n, steps,
	         callback ? "true" : "false", columns(n));
	return runLuaScene(std::string(head) + R"(
		local radius, spacing, wall = 5, 12, 20
		local inner = cols * spacing * 2
		local w = P.newWorld(-10000, -10000, 10000, 10000, 0, 300)
		local keep = {}
		local function wallAt(x, y, ww, hh)
			local b = P.newBody(w, x, y)
			keep[#keep + 1] = {b, P.newRectangleShape(b, ww, hh)}
		end
		wallAt(inner / 2, inner + wall / 2, inner + 2 * wall, wall)
		wallAt(-wall / 2, inner / 2, wall, inner)
		wallAt(inner + wall / 2, inner / 2, wall, inner)
		local bodies = {}
		for i = 0, n - 1 do
			local b = P.newBody(w, spacing + (i % cols) * spacing * 2 + (math.floor(i / cols) % 2) * 3,
				spacing + math.floor(i / cols) * spacing)
			keep[#keep + 1] = P.newCircleShape(b, radius)
			b:setMassFromShapes()
			bodies[i + 1] = b
		end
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
	b2World world(b2Vec2(0.0f, 300.0f / METER));
	// As vemo's world does: a shapeless static body first.
	b2BodyDef groundDef;
	world.CreateBody(&groundDef);

	auto wall = [&](float x, float y, float w, float h) {
		b2BodyDef def;
		def.position.Set(x / METER, y / METER);
		b2Body *b = world.CreateBody(&def);
		b2PolygonShape box;
		box.SetAsBox(w / 2.0f / METER, h / 2.0f / METER);
		b2FixtureDef fd;
		fd.shape = &box;
		fd.friction = 0.5f;
		fd.restitution = 0.1f;
		b->CreateFixture(&fd);
	};
	float inner = columns(n) * SPACING * 2.0f;
	wall(inner / 2, inner + WALL / 2, inner + 2 * WALL, WALL);
	wall(-WALL / 2, inner / 2, WALL, inner);
	wall(inner + WALL / 2, inner / 2, WALL, inner);

	int cols = columns(n);
	std::vector<b2Body *> bodies;
	for (int i = 0; i < n; ++i)
	{
		b2BodyDef def;
		def.type = b2_dynamicBody;
		def.position.Set((SPACING + (i % cols) * SPACING * 2 + ((i / cols) % 2) * 3) / METER,
		                 (SPACING + (i / cols) * SPACING) / METER);
		b2Body *b = world.CreateBody(&def);
		b2CircleShape circle;
		circle.m_radius = RADIUS / METER;
		b2FixtureDef fd;
		fd.shape = &circle;
		fd.friction = 0.5f;
		fd.restitution = 0.1f;
		fd.density = 1.0f;
		b->CreateFixture(&fd);
		bodies.push_back(b);
	}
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
		ASSERT_EQ(lua.size(), engine.size());
		int differ = 0;
		for (size_t i = 0; i < lua.size(); ++i)
			differ += lua[i] != engine[i];
		EXPECT_EQ(differ, 0) << c.n << " circles" << (c.callback ? " with a callback" : "");
	}
}

} // anonymous namespace
