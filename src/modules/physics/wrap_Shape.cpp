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
int checkbits(lua_State *L, int idx)
{
	lua_Number d = luaL_checknumber(L, idx);
	if (!std::isfinite(d))
		luaL_argerror(L, idx, "finite number expected");
	long long v = std::fabs(d) < 9.0e18 ? (long long) d : 0;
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

int w_Shape_setFriction(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	float v = luax_checkfloat(L, 2);
	luax_catchexcept(L, [&]() { t->setFriction(v); });
	return 0;
}

int w_Shape_setRestitution(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	t->setRestitution(luax_checkfloat(L, 2));
	return 0;
}

int w_Shape_setDensity(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	t->setDensity(luax_checkfloat(L, 2));
	return 0;
}

int w_Shape_setSensor(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	t->setSensor(luax_toboolean(L, 2));
	return 0;
}

int w_Shape_getFriction(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	lua_pushnumber(L, t->getFriction());
	return 1;
}

int w_Shape_getRestitution(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	lua_pushnumber(L, t->getRestitution());
	return 1;
}

int w_Shape_getDensity(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	lua_pushnumber(L, t->getDensity());
	return 1;
}

int w_Shape_isSensor(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	luax_pushboolean(L, t->isSensor());
	return 1;
}

int w_Shape_testPoint(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	float x = luax_checkfloat(L, 2);
	float y = luax_checkfloat(L, 3);
	luax_pushboolean(L, t->testPoint(x, y));
	return 1;
}

int w_Shape_testSegment(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	// Checked here too, so that an error names the argument as the caller counts it.
	for (int i = 2; i <= lua_gettop(L) && i <= 5; ++i)
		luax_tofloat(L, i);
	lua_remove(L, 1);
	return t->testSegment(L);
}

int w_Shape_setFilterData(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	int v[3];
	v[0] = checkbits(L, 2);
	v[1] = checkbits(L, 3);
	v[2] = checkbits(L, 4);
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

int w_Shape_setCategory(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	lua_remove(L, 1);
	return t->setCategory(L);
}

int w_Shape_getCategory(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	lua_remove(L, 1);
	return t->getCategory(L);
}

int w_Shape_setMask(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	lua_remove(L, 1);
	return t->setMask(L);
}

int w_Shape_getMask(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	lua_remove(L, 1);
	return t->getMask(L);
}

int w_Shape_setData(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	lua_remove(L, 1);
	return t->setData(L);
}

int w_Shape_getData(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	lua_remove(L, 1);
	return t->getData(L);
}

int w_Shape_getBoundingBox(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	lua_remove(L, 1);
	return t->getBoundingBox(L);
}

int w_Shape_getGroupIndex(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	lua_pushinteger(L, t->getGroupIndex());
	return 1;
}

int w_Shape_setGroupIndex(lua_State *L)
{
	Shape *t = luax_checkshape(L, 1);
	t->setGroupIndex(checkbits(L, 2));
	return 0;
}

int w_Shape_destroy(lua_State *L)
{
	return luax_destroyproxy(L, 1, "Shape", PHYSICS_SHAPE_T);
}

const luaL_Reg w_Shape_functions[] = {
	{"getType", w_Shape_getType},
	{"setFriction", w_Shape_setFriction},
	{"setRestitution", w_Shape_setRestitution},
	{"setDensity", w_Shape_setDensity},
	{"setSensor", w_Shape_setSensor},
	{"getFriction", w_Shape_getFriction},
	{"getRestitution", w_Shape_getRestitution},
	{"getDensity", w_Shape_getDensity},
	{"isSensor", w_Shape_isSensor},
	{"testPoint", w_Shape_testPoint},
	{"testSegment", w_Shape_testSegment},
	{"setFilterData", w_Shape_setFilterData},
	{"getFilterData", w_Shape_getFilterData},
	{"setCategory", w_Shape_setCategory},
	{"getCategory", w_Shape_getCategory},
	{"setMask", w_Shape_setMask},
	{"getMask", w_Shape_getMask},
	{"setData", w_Shape_setData},
	{"getData", w_Shape_getData},
	{"getBoundingBox", w_Shape_getBoundingBox},
	{"getGroupIndex", w_Shape_getGroupIndex},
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
