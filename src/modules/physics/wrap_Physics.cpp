/*
 * Holds the argument checks and proxy destruction shared by the physics bindings, the constructors
 * for worlds, bodies and shapes, and the entry point that registers the module. A constructor
 * checks the module instance, validates its arguments, builds the object inside luax_catchexcept
 * and pushes it in a proxy that owns it. Validation comes before building, because a Lua error
 * must not cut through C++ code that holds resources.
 */
#include "wrap_Physics.h"

#include "box2d/LuaValue.h"
#include "box2d/Physics.h"
#include "wrap_Body.h"
#include "wrap_CircleShape.h"
#include "wrap_Contact.h"
#include "wrap_Joint.h"
#include "wrap_PolygonShape.h"
#include "wrap_Shape.h"
#include "wrap_World.h"

#include "box2d/GrahamScanConvexHull.h"

#include <cfloat>
#include <cmath>
#include <vector>

namespace vemo
{
namespace physics
{

namespace
{

// The negated comparison also catches NaN, which fails every ordered comparison. FLT_MAX is about
// 3.4e38, so 1e39 is refused although it is a finite double; idx only tells the error which
// argument to name.
float toFiniteFloat(lua_State *L, int idx, lua_Number d)
{
	if (!(std::fabs(d) <= FLT_MAX))
		luaL_argerror(L, idx, "finite number expected");
	return (float) d;
}

} // anonymous namespace

float luax_checkfloat(lua_State *L, int idx)
{
	return toFiniteFloat(L, idx, luaL_checknumber(L, idx));
}

// Only an absent or nil argument yields def; false, for example, goes on to luax_checkfloat and is
// an error.
float luax_optfloat(lua_State *L, int idx, float def)
{
	if (lua_isnoneornil(L, idx))
		return def;
	return luax_checkfloat(L, idx);
}

// Callers may drop the result and use this only as a check that a later lua_tonumber will give a
// finite float.
float luax_tofloat(lua_State *L, int idx)
{
	return toFiniteFloat(L, idx, lua_tonumber(L, idx));
}

box2d::LuaValue *luax_refvalue(lua_State *L)
{
	return box2d::LuaValue::pop(L);
}

// Tests the flags itself instead of using luax_checkalive, which would raise an error for a proxy
// that was already destroyed; here that case passes through quietly.
int luax_destroyproxy(lua_State *L, int idx, const char *name, TypeBits type)
{
	UserdataProxy *p = luax_toproxy(L, idx);
	if (p == nullptr || !p->flags.contains(type))
		return luax_typeerror(L, idx, name);
	if (p->own && p->data != nullptr)
	{
		// The proxy is emptied before the release, so nothing that runs during it can find the old
		// pointer there, and a later finaliser has nothing left to release.
		Object *o = p->data;
		p->own = false;
		p->data = nullptr;
		luax_gclock();
		o->release();
		luax_gcunlock();
	}
	// This also covers a proxy that does not own its object: it forgets the pointer without
	// releasing anything.
	p->own = false;
	p->data = nullptr;
	return 0;
}

box2d::Physics *luax_checkphysics(lua_State *L)
{
	return luax_checkmodule(L, box2d::instance, "physics");
}

namespace box2d
{

// The argument count picks the form: two numbers, or four bounds with gx and gy, then optionally
// sleep, then meter. Counts of 3 to 5 match no form and are refused.
int w_newWorld(lua_State *L)
{
	Physics *physics = luax_checkphysics(L);
	int n = lua_gettop(L);
	if (n != 2 && n != 6 && n != 7 && n != 8)
		return luaL_error(L, "Incorrect number of parameters");

	World *w = nullptr;
	if (n == 2)
	{
		float x = luax_checkfloat(L, 1);
		float y = luax_checkfloat(L, 2);
		luax_catchexcept(L, [&]() { w = physics->newWorld(x, y); });
	}
	else
	{
		float x1 = luax_checkfloat(L, 1);
		float y1 = luax_checkfloat(L, 2);
		float x2 = luax_checkfloat(L, 3);
		float y2 = luax_checkfloat(L, 4);
		float gx = luax_checkfloat(L, 5);
		float gy = luax_checkfloat(L, 6);
		if (n == 8)
		{
			bool sleep = luax_toboolean(L, 7);
			// Stays a lua_Number until the range is known, since converting an out-of-range double
			// to int is undefined. The upper bound is 2 to the power 31, one more than a 32-bit
			// int holds, and NaN fails the test too.
			lua_Number m = luaL_checknumber(L, 8);
			// Below 1 the conversions divide by zero or mirror the world.
			if (!(m >= 1.0 && m < 2147483648.0))
				return luaL_argerror(L, 8, "the meter must be at least 1");
			// Drops the fraction: 30.7 becomes 30.
			int meter = (int) m;
			luax_catchexcept(L, [&]() { w = physics->newWorld(x1, y1, x2, y2, gx, gy, sleep, meter); });
		}
		else
		{
			// With six arguments, index 7 is absent and sleep is true.
			bool sleep = luax_optboolean(L, 7, true);
			luax_catchexcept(L, [&]() { w = physics->newWorld(x1, y1, x2, y2, gx, gy, sleep); });
		}
	}
	luax_newtype(L, "World", PHYSICS_WORLD_T, w, true);
	return 1;
}

// Only the world is required; position, mass and inertia each default to 0.
int w_newBody(lua_State *L)
{
	Physics *physics = luax_checkphysics(L);
	World *world = luax_checkworld(L, 1);
	float x = luax_optfloat(L, 2, 0.0f);
	float y = luax_optfloat(L, 3, 0.0f);
	float mass = luax_optfloat(L, 4, 0.0f);
	float inertia = luax_optfloat(L, 5, 0.0f);
	Body *b = nullptr;
	luax_catchexcept(L, [&]() { b = physics->newBody(world, x, y, mass, inertia); });
	luax_newtype(L, "Body", PHYSICS_BODY_T, b, true);
	return 1;
}

// The radius comes last in both forms: (body, r) or (body, x, y, r). A trailing nil counts as an
// argument, so (body, r, nil) has three and is refused.
int w_newCircleShape(lua_State *L)
{
	Physics *physics = luax_checkphysics(L);
	Body *body = luax_checkbody(L, 1);
	int n = lua_gettop(L);
	CircleShape *s = nullptr;
	if (n == 2)
	{
		float r = luax_checkfloat(L, 2);
		luax_catchexcept(L, [&]() { s = physics->newCircleShape(body, r); });
	}
	else if (n == 4)
	{
		float x = luax_checkfloat(L, 2);
		float y = luax_checkfloat(L, 3);
		float r = luax_checkfloat(L, 4);
		luax_catchexcept(L, [&]() { s = physics->newCircleShape(body, x, y, r); });
	}
	else
		return luaL_error(L, "Incorrect number of parameters");
	luax_newtype(L, "CircleShape", PHYSICS_CIRCLE_SHAPE_T, s, true);
	return 1;
}

// There is no rectangle type: the result is a PolygonShape. The short form is (body, w, h); the
// long one puts x and y before the size and may end with an angle, 0 by default.
int w_newRectangleShape(lua_State *L)
{
	Physics *physics = luax_checkphysics(L);
	Body *body = luax_checkbody(L, 1);
	int n = lua_gettop(L);
	PolygonShape *s = nullptr;
	if (n == 3)
	{
		float w = luax_checkfloat(L, 2);
		float h = luax_checkfloat(L, 3);
		luax_catchexcept(L, [&]() { s = physics->newRectangleShape(body, w, h); });
	}
	else if (n == 5 || n == 6)
	{
		float x = luax_checkfloat(L, 2);
		float y = luax_checkfloat(L, 3);
		float w = luax_checkfloat(L, 4);
		float h = luax_checkfloat(L, 5);
		float angle = luax_optfloat(L, 6, 0.0f);
		luax_catchexcept(L, [&]() { s = physics->newRectangleShape(body, x, y, w, h, angle); });
	}
	else
		return luaL_error(L, "Incorrect number of parameters");
	luax_newtype(L, "PolygonShape", PHYSICS_POLYGON_SHAPE_T, s, true);
	return 1;
}

int w_newPolygonShape(lua_State *L)
{
	Physics *physics = luax_checkphysics(L);
	int n = lua_gettop(L);
	// The body is not part of a pair: a triangle has n = 7, so pairs = (7 - 1) / 2 = 3, and the
	// check below starts at 7 - 6 + 1 = 2.
	int pairs = (n - 1) / 2;
	luax_assert_argc(L, 7);
	Body *body = luax_checkbody(L, 1);

	// Every coordinate that will be read is checked before anything is built (no
	// Lua error may cross the vectors below).
	for (int i = n - 2 * pairs + 1; i <= n; ++i)
		luax_tofloat(L, i);

	PolygonShape *s = nullptr;
	luax_catchexcept(L, [&]() {
		// From the last pair back to the first, as they come off the stack.
		std::vector<HullPoint> points;
		points.reserve(pairs);
		for (int i = 0; i < pairs; ++i)
		{
			// The y of a pair was pushed after its x, so it is on top. Popping both brings up the
			// previous pair.
			float x = (float) lua_tonumber(L, -2);
			float y = (float) lua_tonumber(L, -1);
			points.push_back(HullPoint(x, y));
			lua_pop(L, 2);
		}

		std::vector<HullPoint> hull;
		GrahamScanConvexHull()(points, hull);
		int h = (int) hull.size();
		if (h < 3)
			throw Exception("Polygon degenerated to less than three points.");
		// The limit applies to the hull, not to the input: extra points inside the hull do no
		// harm. It must be tested before corners, which has a fixed size, is filled.
		if (h > b2_maxPolygonVertices)
			throw Exception("Polygon degenerated to more than %d points.", b2_maxPolygonVertices);

		// The hull is copied backwards: with h = 4, corners[0] gets hull[3] and corners[3] gets
		// hull[0]. Box2D expects counter-clockwise vertices, so this reversal has to match the
		// order in which the scan emits them.
		b2Vec2 corners[b2_maxPolygonVertices];
		for (int i = 0; i < h; ++i)
			corners[i].Set((float) hull[h - 1 - i].x, (float) hull[h - 1 - i].y);
		s = physics->newPolygonShape(body, corners, h);
	});
	luax_newtype(L, "PolygonShape", PHYSICS_POLYGON_SHAPE_T, s, true);
	return 1;
}

namespace
{

const luaL_Reg moduleFunctions[] = {
	{"newWorld", w_newWorld},
	{"newBody", w_newBody},
	{"newCircleShape", w_newCircleShape},
	{"newRectangleShape", w_newRectangleShape},
	{"newPolygonShape", w_newPolygonShape},
	{"newDistanceJoint", w_newDistanceJoint},
	{"newMouseJoint", w_newMouseJoint},
	{"newRevoluteJoint", w_newRevoluteJoint},
	{"newPrismaticJoint", w_newPrismaticJoint},
	{"newPulleyJoint", w_newPulleyJoint},
	{"newGearJoint", w_newGearJoint},
	{nullptr, nullptr},
};

// One opener for each type, ended by nullptr; a new proxy type needs its opener listed here.
const lua_CFunction moduleTypes[] = {
	luaopen_world,
	luaopen_contact,
	luaopen_body,
	luaopen_shape,
	luaopen_circleshape,
	luaopen_polygonshape,
	luaopen_joint,
	luaopen_mousejoint,
	luaopen_distancejoint,
	luaopen_prismaticjoint,
	luaopen_revolutejoint,
	luaopen_pulleyjoint,
	luaopen_gearjoint,
	nullptr,
};

} // anonymous namespace

} // box2d
} // physics
} // vemo

using namespace vemo::physics::box2d;

// The C linkage keeps the plain name that Lua's loader looks up for require "vemo.physics". The
// instance has to be set before WrappedModule takes it.
extern "C" int luaopen_vemo_physics(lua_State *L)
{
	vemo::luax_moduleinstance(L, instance, [] { return new Physics(); });

	vemo::luax_register_module(L, vemo::WrappedModule(instance, "physics", vemo::MODULE_T, moduleFunctions, moduleTypes));
	return 0;
}
