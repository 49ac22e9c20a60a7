/*
 * Provides the shape check and the method table that the shape types share. Plain properties go
 * through the adapters; the wrappers written by hand cover filter values, which are cut to 16
 * bits, and segment tests, which rearrange the stack.
 */
#include "wrap_Shape.h"

#include <cmath>

namespace vemo
{
namespace physics
{
namespace box2d
{

namespace
{

// An integer argument as its low bits; NaN and infinity are refused, and a number too
// large for any integer counts as 0, as it has no low bits worth keeping.
int checkFilterBits(lua_State *L, int idx)
{
	lua_Number d = luaL_checknumber(L, idx);
	if (!std::isfinite(d))
		luaL_argerror(L, idx, "finite number expected");
	// The bound lies just under 2 to the power 63, about 9.22e18, so the cast is always defined.
	long long v = std::fabs(d) < 9.0e18 ? (long long) d : 0;
	// The result lies in 0 to 65535: 65537 gives 1 and -1 gives 65535.
	return (int) (v & 0xFFFF);
}

} // anonymous namespace

Shape *luax_checkshape(lua_State *L, int idx)
{
	return luax_checkalive<Shape>(L, idx, "Shape", PHYSICS_SHAPE_T);
}

int w_Shape_getType(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	const char *name = "";
	Shape::getConstant(t->getType(), name);
	lua_pushstring(L, name);
	return 1;
}

int w_Shape_testSegment(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	// Checked here too, so that an error names the argument as the caller counts it.
	for (int i = 2; i <= lua_gettop(L) && i <= 5; ++i)
		luax_tofloat(L, i);
	// With the shape gone, the caller's argument 2 is at index 1, where testSegment works without
	// it. This has to follow the check above, which counts from 2.
	lua_remove(L, 1);
	return t->testSegment(L);
}

// The three values are checked before the shape is touched, so a bad last argument leaves its
// filter unchanged.
int w_Shape_setFilterData(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	int v[3];
	v[0] = checkFilterBits(L, 2);
	v[1] = checkFilterBits(L, 3);
	v[2] = checkFilterBits(L, 4);
	t->setFilterData(v);
	return 0;
}

int w_Shape_getFilterData(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	int v[3];
	t->getFilterData(v);
	lua_pushinteger(L, v[0]);
	lua_pushinteger(L, v[1]);
	lua_pushinteger(L, v[2]);
	return 3;
}

// Not a plain setter, because the value must pass through checkFilterBits; an index of -1 is
// handed on as 65535.
int w_Shape_setGroupIndex(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	t->setGroupIndex(checkFilterBits(L, 2));
	return 0;
}

int w_Shape_destroy(lua_State *L)
{
	return luax_destroyproxy(L, 1, "Shape", PHYSICS_SHAPE_T);
}

// Needs the extern declaration in the header: a const array is otherwise local to its file, and
// the polygon shape registration uses this one too.
const luaL_Reg w_Shape_functions[] = {
	{"getType", w_Shape_getType},
	{"setFriction", setter<Shape, &Shape::setFriction>},
	{"setRestitution", setter<Shape, &Shape::setRestitution>},
	{"setDensity", setter<Shape, &Shape::setDensity>},
	{"setSensor", setter<Shape, &Shape::setSensor>},
	{"getFriction", getter<Shape, &Shape::getFriction>},
	{"getRestitution", getter<Shape, &Shape::getRestitution>},
	{"getDensity", getter<Shape, &Shape::getDensity>},
	{"isSensor", getter<Shape, &Shape::isSensor>},
	{"testPoint", method<Shape, &Shape::testPoint>},
	{"testSegment", w_Shape_testSegment},
	{"setFilterData", w_Shape_setFilterData},
	{"getFilterData", w_Shape_getFilterData},
	{"setCategory", argumentsMethod<Shape, &Shape::setCategory>},
	{"getCategory", argumentsMethod<Shape, &Shape::getCategory>},
	{"setMask", argumentsMethod<Shape, &Shape::setMask>},
	{"getMask", argumentsMethod<Shape, &Shape::getMask>},
	{"setData", argumentsMethod<Shape, &Shape::setData>},
	{"getData", argumentsMethod<Shape, &Shape::getData>},
	{"getBoundingBox", argumentsMethod<Shape, &Shape::getBoundingBox>},
	{"getGroupIndex", getter<Shape, &Shape::getGroupIndex>},
	{"setGroupIndex", w_Shape_setGroupIndex},
	{"destroy", w_Shape_destroy},
	{nullptr, nullptr},
};

int luaopen_shape(lua_State *L)
{
	return luax_register_type(L, "Shape", w_Shape_functions);
}

} // box2d
} // physics
} // vemo
