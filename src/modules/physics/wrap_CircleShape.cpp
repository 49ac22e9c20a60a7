#include "wrap_CircleShape.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

CircleShape *luax_checkcircleshape(lua_State *L, int idx)
{
	return luax_checkalive<CircleShape>(L, idx, "CircleShape", PHYSICS_CIRCLE_SHAPE_T);
}

int w_CircleShape_getRadius(lua_State *L)
{
	CircleShape *t = luax_checkcircleshape(L, 1);
	lua_pushnumber(L, t->getRadius());
	return 1;
}

int w_CircleShape_getLocalCenter(lua_State *L)
{
	CircleShape *t = luax_checkcircleshape(L, 1);
	float x, y;
	t->getLocalCenter(x, y);
	lua_pushnumber(L, x);
	lua_pushnumber(L, y);
	return 2;
}

int w_CircleShape_getWorldCenter(lua_State *L)
{
	CircleShape *t = luax_checkcircleshape(L, 1);
	float x, y;
	t->getWorldCenter(x, y);
	lua_pushnumber(L, x);
	lua_pushnumber(L, y);
	return 2;
}

namespace
{

const luaL_Reg functions[] = {
	{"getRadius", w_CircleShape_getRadius},
	{"getLocalCenter", w_CircleShape_getLocalCenter},
	{"getWorldCenter", w_CircleShape_getWorldCenter},
	{nullptr, nullptr},
};

} // anonymous namespace

int luaopen_circleshape(lua_State *L)
{
	luax_register_type(L, "CircleShape", functions);
	return luax_register_type(L, "CircleShape", w_Shape_functions);
}

} // box2d
} // physics
} // vemo
