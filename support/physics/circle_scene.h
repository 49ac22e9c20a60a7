// A circle scene built the same way through vemo.physics from Lua and on Box2D directly:
// n circles in staggered rows falling into a walled box whose size grows with n, so that
// a large scene has long walls. The physics benchmark times it; the engine tests require
// both sides to agree to the last bit.
#ifndef VEMO_SUPPORT_PHYSICS_CIRCLE_SCENE_H
#define VEMO_SUPPORT_PHYSICS_CIRCLE_SCENE_H

#include <box2d/box2d.h>

#include <cmath>
#include <vector>

namespace circlescene
{

const float METER = 30.0f;
const float RADIUS = 5.0f;   // pixels
const float SPACING = 12.0f; // pixels between circle centres
const float WALL = 20.0f;    // wall thickness in pixels

inline int columns(int n)
{
	return (int) std::ceil(std::sqrt((double) n));
}

// The box: inner width and height in pixels.
inline float inner(int n)
{
	return columns(n) * SPACING * 2.0f;
}

// Lua that builds the scene, given the locals n and P (vemo.physics); it leaves the
// world in w, the circles' bodies in bodies (1 to n) and keeps every shape in keep.
const char *const LUA = R"lua(
local radius, spacing, wall = 5, 12, 20
local cols = math.ceil(math.sqrt(n))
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
)lua";

// The same scene in world, whose gravity is 300 px/s² down; the circles' bodies in order.
inline std::vector<b2Body *> buildOnBox2D(b2World &world, int n)
{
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
	float in = inner(n);
	wall(in / 2, in + WALL / 2, in + 2 * WALL, WALL);
	wall(-WALL / 2, in / 2, WALL, in);
	wall(in + WALL / 2, in / 2, WALL, in);

	int cols = columns(n);
	std::vector<b2Body *> bodies;
	for (int i = 0; i < n; ++i)
	{
		b2BodyDef def;
		def.type = b2_dynamicBody;
		float x = SPACING + (i % cols) * SPACING * 2 + ((i / cols) % 2) * 3;
		float y = SPACING + (i / cols) * SPACING;
		def.position.Set(x / METER, y / METER);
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
	return bodies;
}

} // namespace circlescene

#endif
