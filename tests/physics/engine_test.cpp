// The physics classes against Box2D used directly: the same scene gives the same numbers.
#include "physics/box2d/Body.h"
#include "physics/box2d/CircleShape.h"
#include "physics/box2d/Physics.h"
#include "physics/box2d/PolygonShape.h"
#include "physics/box2d/ManifoldTable.h"
#include "physics/box2d/World.h"

#include <cstring>
#include <malloc.h>
#include <map>
#include <string>

#include <gtest/gtest.h>

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

using namespace vemo::physics::box2d;

namespace
{

// Builds scenes through the World, Body and shape classes, repeats them on plain Box2D objects and
// requires the same numbers. Lengths go to the wrapper in pixels and to Box2D divided by the
// meter, and results are multiplied back before comparing. Other tests hold the polygon checks to
// exact messages, the contact table to a std::map, the update to a constant heap size and the
// callback argument count to a list of Lua functions. Shapes are released before their bodies, and
// the world last.
World *newWorld(float gx, float gy, int meter)
{
	b2AABB box;
	box.lowerBound.Set(-1e5f, -1e5f);
	box.upperBound.Set(1e5f, 1e5f);
	return new World(box, b2Vec2(gx, gy), true, meter);
}

} // anonymous namespace

TEST(PhysicsEngine, FreeFallMatchesBox2D)
{
	World *w = newWorld(0.0f, 300.0f, 30);
	Body *b = new Body(w, b2Vec2(30.0f, 60.0f), 0.0f, 0.0f);
	CircleShape *s = new CircleShape(b, 0.0f, 0.0f, 15.0f);
	b->setMassFromShapes();

	// Gravity scales like a length: 300 pixels per second squared at meter 30 is 10 m/s2.
	b2World raw(b2Vec2(0.0f, 300.0f / 30.0f));
	b2BodyDef def;
	def.type = b2_dynamicBody;
	def.position.Set(30.0f / 30.0f, 60.0f / 30.0f);
	b2Body *rb = raw.CreateBody(&def);
	b2CircleShape circle;
	circle.m_radius = 15.0f / 30.0f;
	rb->CreateFixture(&circle, 1.0f);

	EXPECT_FLOAT_EQ(b->getMass(), rb->GetMass());
	for (int i = 0; i < 120; ++i)
	{
		w->update(nullptr, 1.0f / 60.0f);
		raw.Step(1.0f / 60.0f, 10, 10);
	}
	float x, y;
	b->getPosition(x, y);
	// Exact equality on purpose: after 120 steps even one extra rounding in the scaling or the
	// stepping could show here.
	EXPECT_EQ(x, 30.0f * rb->GetPosition().x);
	EXPECT_EQ(y, 30.0f * rb->GetPosition().y);
	b->getLinearVelocity(x, y);
	EXPECT_EQ(y, 30.0f * rb->GetLinearVelocity().y);

	s->release();
	b->release();
	w->release();
}

TEST(PhysicsEngine, MassFromShapesMatchesBox2D)
{
	// With meter 1 pixels and metres coincide, so the corners and centres below serve both scenes
	// unchanged.
	World *w = newWorld(0.0f, 0.0f, 1);
	Body *b = new Body(w, b2Vec2(0.0f, 0.0f), 0.0f, 0.0f);
	CircleShape *c = new CircleShape(b, 2.0f, 1.0f, 0.5f);
	b2Vec2 corners[4] = {{-1.0f, -1.0f}, {3.0f, -1.0f}, {3.0f, 0.0f}, {-1.0f, 0.0f}};
	PolygonShape *p = new PolygonShape(b, corners, 4);
	// The circle has area 0.785 and keeps its initial density, which the raw scene matches with 1;
	// the 4 x 1 rectangle weighs 4 x 2 = 8. The total is about 8.785, with its centre near (1.09,
	// -0.37).
	p->setDensity(2.0f);
	b->setMassFromShapes();

	b2World raw(b2Vec2(0.0f, 0.0f));
	b2BodyDef def;
	def.type = b2_dynamicBody;
	b2Body *rb = raw.CreateBody(&def);
	b2CircleShape circle;
	circle.m_p.Set(2.0f, 1.0f);
	circle.m_radius = 0.5f;
	rb->CreateFixture(&circle, 1.0f);
	b2PolygonShape polygon;
	polygon.Set(corners, 4);
	rb->CreateFixture(&polygon, 2.0f);

	b2MassData md;
	rb->GetMassData(&md);
	EXPECT_FLOAT_EQ(b->getMass(), md.mass);
	float x, y;
	b->getLocalCenter(x, y);
	EXPECT_FLOAT_EQ(x, md.center.x);
	EXPECT_FLOAT_EQ(y, md.center.y);
	// Box2D 2.4 gives the inertia about the origin; ours is about the centre.
	EXPECT_NEAR(b->getInertia(), md.I - md.mass * b2Dot(md.center, md.center), 1e-4);
	// Both sides are Box2D's own reading about the body's origin, so no shift by mass times
	// squared distance is needed here.
	EXPECT_NEAR(b->getB2Body()->GetInertia(), rb->GetInertia(), 1e-4);

	// Taking a shape away leaves the mass as it was set, as with any other change.
	c->release();
	// Box2D recomputes a body's mass whenever a fixture is destroyed, so the set mass has to
	// survive that. Both the wrapper's value and the engine's must still count the circle.
	EXPECT_FLOAT_EQ(b->getMass(), md.mass);
	EXPECT_FLOAT_EQ(b->getB2Body()->GetMass(), md.mass);

	p->release();
	b->release();
	w->release();
}

TEST(PhysicsEngine, PolygonChecks)
{
	// A null error marks a shape that must be accepted. The nine corners are also all equal, yet
	// the count message is expected, so the count has to be checked first. The collinear case
	// turns by exactly zero at (1, 0), which means convexity is strict. Near 1e7 neighbouring
	// floats are 1 apart, so the far triangle keeps distinct corners and fails for its distance
	// alone.
	struct Case
	{
		const char *what;
		std::vector<b2Vec2> v;
		const char *error;
	} cases[] = {
		{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, nullptr},
		{"two corners", {{0, 0}, {1, 0}}, "Box2D error: 3 <= count && count <= b2_maxPolygonVertices"},
		{"nine corners", std::vector<b2Vec2>(9, b2Vec2(0, 0)), "Box2D error: 3 <= count && count <= b2_maxPolygonVertices"},
		{"repeated corner", {{0, 0}, {1, 0}, {1, 0}, {0, 1}}, "Box2D error: polygon corners must be distinct"},
		{"clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, "Box2D error: polygon corners must run counter-clockwise around a positive area"},
		{"dented", {{0, 0}, {2, 0}, {1, 0.2f}, {2, 2}, {0, 2}}, "Box2D error: polygon must be convex"},
		{"collinear corner", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, "Box2D error: polygon must be convex"},
		{"sliver", {{0, 0}, {10, 0}, {10, 0.01f}}, "Box2D error: polygon is too thin"},
		{"far", {{1e7f, 0}, {1e7f + 1, 0}, {1e7f, 1}}, "Box2D error: shape reaches beyond 1e6 metres from its body"},
	};
	for (const Case &c : cases)
	{
		b2PolygonShape p;
		std::string got;
		try
		{
			PolygonShape::setPolygon(p, c.v.data(), (int) c.v.size());
		}
		catch (const std::exception &e)
		{
			got = e.what();
		}
		EXPECT_EQ(got, c.error ? c.error : "") << c.what;
		if (c.error == nullptr)
			EXPECT_TRUE(p.Validate()) << c.what;
	}
}

TEST(PhysicsEngine, RectanglesAreBox2DsOwnBoxes)
{
	// A centred rectangle reaches the engine exactly as Box2D's box of the same size in
	// metres: corners, unit normals and centroid, byte for byte. Normals derived from
	// the divided corners come out a rounding short for some sizes (808 at meter 30).
	Physics physics;
	struct Case
	{
		float w, h;
		int meter;
	} cases[] = {{808, 20, 30}, {20, 768, 30}, {592, 20, 30}, {7, 13, 7}, {1000, 3, 64}, {33.3f, 0.7f, 1},
	             {123.456f, 77.7f, 30}};
	for (const Case &c : cases)
	{
		World *w = newWorld(0.0f, 0.0f, c.meter);
		Body *b = new Body(w, b2Vec2(0.0f, 0.0f), 0.0f, 0.0f);
		PolygonShape *s = physics.newRectangleShape(b, c.w, c.h);
		const b2PolygonShape *got = (const b2PolygonShape *) s->getFixture()->GetShape();
		float m = (float) c.meter;
		b2PolygonShape want;
		// SetAsBox takes half sizes. Halving is exact in binary, so dividing by the meter is the
		// one rounding: 808 / 2 / 30 gives 13.4667.
		want.SetAsBox(c.w / 2.0f / m, c.h / 2.0f / m);
		ASSERT_EQ(got->m_count, 4);
		// memcmp is stricter than comparing floats: it also tells -0 from 0.
		EXPECT_EQ(memcmp(got->m_vertices, want.m_vertices, sizeof(b2Vec2) * 4), 0) << c.w << " x " << c.h;
		EXPECT_EQ(memcmp(got->m_normals, want.m_normals, sizeof(b2Vec2) * 4), 0) << c.w << " x " << c.h;
		EXPECT_EQ(memcmp(&got->m_centroid, &want.m_centroid, sizeof(b2Vec2)), 0) << c.w << " x " << c.h;
		s->release();

		// Moved and turned: the normals are still those of the box, turned.
		s = physics.newRectangleShape(b, 40.0f, -25.0f, c.w, c.h, 0.7f);
		got = (const b2PolygonShape *) s->getFixture()->GetShape();
		// This box stays in pixels. Its normals depend on the angle alone, so they can be compared
		// without the meter, while the centroid is checked in metres.
		want.SetAsBox(c.w / 2.0f, c.h / 2.0f, b2Vec2(40.0f, -25.0f), 0.7f);
		EXPECT_EQ(memcmp(got->m_normals, want.m_normals, sizeof(b2Vec2) * 4), 0) << c.w << " x " << c.h;
		EXPECT_FLOAT_EQ(got->m_centroid.x, 40.0f / m);
		EXPECT_FLOAT_EQ(got->m_centroid.y, -25.0f / m);
		s->release();

		// Both sides negative: the same box half a turn round, its corners start at the
		// opposite one; its normals follow the corners, pointing outwards.
		s = physics.newRectangleShape(b, -c.w, -c.h);
		got = (const b2PolygonShape *) s->getFixture()->GetShape();
		for (int i = 0; i < 4; ++i)
		{
			// The box is centred on the origin, so the middle of an edge points outwards from it,
			// and an outward normal has a positive dot product with it.
			b2Vec2 mid = 0.5f * (got->m_vertices[i] + got->m_vertices[(i + 1) % 4]);
			EXPECT_GT(b2Dot(got->m_normals[i], mid), 0.0f) << c.w << " x " << c.h << " edge " << i;
			EXPECT_NEAR(got->m_normals[i].Length(), 1.0f, 1e-6f);
		}
		s->release();
		b->release();
		w->release();
	}
}

TEST(PhysicsEngine, ManifoldTableAgreesWithAMap)
{
	ManifoldTable table;
	std::map<uintptr_t, int> model;
	uint32_t seed = 12345;
	// A generator with a fixed seed repeats the same sequence on every run, and its unsigned
	// overflow wraps by definition, so a failure at step i can be reproduced.
	auto next = [&seed]() { return seed = seed * 1103515245u + 12345u; };
	for (int i = 0; i < 20000; ++i)
	{
		// Keys spaced like allocator blocks, few enough to collide and wrap often.
		uintptr_t key = 0x1000 + (next() % 300) * 48;
		// The pointer is only an address used as a key; nothing here reads through it.
		b2Contact *c = (b2Contact *) key;
		switch (next() % 3)
		{
		case 0:
			// get adds the entry when the key is new, as operator[] does on the map, which the
			// size check after each step confirms.
			table.get(c).pointCount = (int) (key & 1) + 1;
			model[key] = (int) (key & 1) + 1;
			break;
		case 1:
			table.erase(c);
			model.erase(key);
			break;
		default:
		{
			b2Manifold *m = table.find(c);
			auto it = model.find(key);
			ASSERT_EQ(m != nullptr, it != model.end()) << i;
			if (m != nullptr)
				EXPECT_EQ(m->pointCount, it->second);
		}
		}
		ASSERT_EQ(table.size(), model.size());
	}
	size_t seen = 0;
	// A stray entry adds 0 and a skipped one is missing from the sum, so with equal sizes the
	// total shows that the walk reached the keys the map holds.
	table.forEach([&](b2Contact *c, b2Manifold &) { seen += model.count((uintptr_t) c); });
	EXPECT_EQ(seen, model.size());
}

TEST(PhysicsEngine, UpdateWithoutCallbacksAllocatesNothing)
{
	b2AABB box;
	box.lowerBound.Set(-1000.0f, -1000.0f);
	box.upperBound.Set(1000.0f, 1000.0f);
	World *w = new World(box, b2Vec2(0.0f, 300.0f), false, 30);
	Body *ground = new Body(w, b2Vec2(0.0f, 200.0f), 0.0f, 0.0f);
	b2Vec2 corners[4] = {{-400.0f, -10.0f}, {400.0f, -10.0f}, {400.0f, 10.0f}, {-400.0f, 10.0f}};
	// This list is in release order: circles are put in at the front and bodies at the back, so
	// the closing loop frees each shape before its body.
	std::vector<vemo::Object *> objects = {new PolygonShape(ground, corners, 4), ground};
	for (int i = 0; i < 60; ++i)
	{
		// Twelve columns and five rows, 22 pixels apart, for circles 20 pixels wide: they start 2
		// pixels clear of each other and fall onto the ground, whose top is at y = 190.
		Body *b = new Body(w, b2Vec2((i % 12) * 22.0f - 130.0f, (i / 12) * 22.0f), 0.0f, 0.0f);
		objects.insert(objects.begin(), new CircleShape(b, 0.0f, 0.0f, 10.0f));
		b->setMassFromShapes();
		objects.push_back(b);
	}
	// Settle (sleeping is off, so every contact is solved in every step), then watch.
	for (int i = 0; i < 300; ++i)
		w->update(nullptr, 1.0f / 60.0f);
	// uordblks is glibc's count of heap bytes in use. The 300 steps before it let the buffers
	// reach their working size, so later growth would show as a difference.
	size_t before = mallinfo2().uordblks;
	for (int i = 0; i < 200; ++i)
		w->update(nullptr, 1.0f / 60.0f);
	EXPECT_EQ(mallinfo2().uordblks, before);

	for (vemo::Object *o : objects)
		o->release();
	w->release();
}

TEST(PhysicsEngine, CallbackArgumentsFollowTheParameters)
{
	lua_State *L = luaL_newstate();
	luaL_openlibs(L);
	// The expected count is the number of declared parameters, capped at 3. Varargs and C
	// functions such as print, which have no parameter list to go by, count as 3. Upvalues and the
	// parameters of an inner function must not be counted.
	struct Case
	{
		const char *code;
		int arguments;
	} cases[] = {
		{"return function() end", 0},
		{"return function(a) end", 1},
		{"return function(a, b) return a, b end", 2},
		{"return function(a, b, c) end", 3},
		{"return function(a, b, c, d, e) end", 3},
		{"return function(...) end", 3},
		{"return function(a, ...) end", 3},
		{"local u1, u2, u3 = 1, 2, 3 return function(a) return u1 + u2 + u3 end", 1},
		{"return function(a, b) local function inner(x, y, z, w) end return inner end", 2},
		// A loaded chunk itself takes varargs.
		{"return loadstring('local a = 1')", 3},
		{"return print", 3},
		{"return coroutine.wrap(function(a) end)", 3},
	};
	for (const Case &c : cases)
	{
		ASSERT_EQ(luaL_dostring(L, c.code), 0) << c.code;
		EXPECT_EQ(ContactBuffer::receivedArguments(L), c.arguments) << c.code;
		// The function must still be alone on the stack, so reading its parameters may leave
		// nothing behind.
		EXPECT_EQ(lua_gettop(L), 1) << c.code;
		lua_settop(L, 0);
	}

	// Chunk names of every length up to well past any buffer: a loaded string is named
	// after its own text.
	for (int pad = 0; pad < 300; pad += 7)
	{
		std::string code = "return function(a, b) end" + std::string(pad * 30, ' ');
		// The last argument is the chunk name, here the whole source text: 25 characters at pad 0,
		// 8845 at pad 294.
		ASSERT_EQ(luaL_loadbuffer(L, code.data(), code.size(), code.c_str()), 0);
		// Running the chunk leaves the function it returns on the stack, which is what gets
		// examined.
		ASSERT_EQ(lua_pcall(L, 0, 1, 0), 0);
		EXPECT_EQ(ContactBuffer::receivedArguments(L), 2) << pad;
		lua_settop(L, 0);
	}
	lua_close(L);
}
