#include "wrap_Joint.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

int w_MouseJoint_setTarget(lua_State *L)
{
	MouseJoint *t = luax_checkmousejoint(L, 1);
	float x = luax_checkfloat(L, 2);
	float y = luax_checkfloat(L, 3);
	t->setTarget(x, y);
	return 0;
}

int w_MouseJoint_getTarget(lua_State *L)
{
	MouseJoint *t = luax_checkmousejoint(L, 1);
	return t->getTarget(L);
}

int w_MouseJoint_setMaxForce(lua_State *L)
{
	MouseJoint *t = luax_checkmousejoint(L, 1);
	t->setMaxForce(luax_checkfloat(L, 2));
	return 0;
}

int w_MouseJoint_getMaxForce(lua_State *L)
{
	MouseJoint *t = luax_checkmousejoint(L, 1);
	lua_pushnumber(L, t->getMaxForce());
	return 1;
}

static const luaL_Reg functions[] = {
	{"setTarget", w_MouseJoint_setTarget},
	{"getTarget", w_MouseJoint_getTarget},
	{"setMaxForce", w_MouseJoint_setMaxForce},
	{"getMaxForce", w_MouseJoint_getMaxForce},
	VEMO_JOINT_METHODS,
	{nullptr, nullptr},
};

int luaopen_mousejoint(lua_State *L)
{
	return luax_register_type(L, "MouseJoint", functions);
}

} // box2d
} // physics
} // vemo
