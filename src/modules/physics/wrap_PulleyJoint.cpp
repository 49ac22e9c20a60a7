#include "wrap_Joint.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

int w_PulleyJoint_getGroundAnchors(lua_State *L)
{
	PulleyJoint *t = luax_checkpulleyjoint(L, 1);
	return t->getGroundAnchors(L);
}

int w_PulleyJoint_setMaxLengths(lua_State *L)
{
	PulleyJoint *t = luax_checkpulleyjoint(L, 1);
	float max1 = luax_optfloat(L, 2, 0.0f);
	float max2 = luax_optfloat(L, 3, 0.0f);
	t->setMaxLengths(max1, max2);
	return 0;
}

int w_PulleyJoint_getMaxLengths(lua_State *L)
{
	PulleyJoint *t = luax_checkpulleyjoint(L, 1);
	return t->getMaxLengths(L);
}

int w_PulleyJoint_setConstant(lua_State *L)
{
	PulleyJoint *t = luax_checkpulleyjoint(L, 1);
	t->setConstant(luax_checkfloat(L, 2));
	return 0;
}

int w_PulleyJoint_getConstant(lua_State *L)
{
	PulleyJoint *t = luax_checkpulleyjoint(L, 1);
	lua_pushnumber(L, t->getConstant());
	return 1;
}

int w_PulleyJoint_getLength1(lua_State *L)
{
	PulleyJoint *t = luax_checkpulleyjoint(L, 1);
	lua_pushnumber(L, t->getLength1());
	return 1;
}

int w_PulleyJoint_getLength2(lua_State *L)
{
	PulleyJoint *t = luax_checkpulleyjoint(L, 1);
	lua_pushnumber(L, t->getLength2());
	return 1;
}

int w_PulleyJoint_setRatio(lua_State *L)
{
	PulleyJoint *t = luax_checkpulleyjoint(L, 1);
	t->setRatio(luax_checkfloat(L, 2));
	return 0;
}

int w_PulleyJoint_getRatio(lua_State *L)
{
	PulleyJoint *t = luax_checkpulleyjoint(L, 1);
	lua_pushnumber(L, t->getRatio());
	return 1;
}

static const luaL_Reg functions[] = {
	{"getGroundAnchors", w_PulleyJoint_getGroundAnchors},
	{"setMaxLengths", w_PulleyJoint_setMaxLengths},
	{"getMaxLengths", w_PulleyJoint_getMaxLengths},
	{"setConstant", w_PulleyJoint_setConstant},
	{"getConstant", w_PulleyJoint_getConstant},
	{"getLength1", w_PulleyJoint_getLength1},
	{"getLength2", w_PulleyJoint_getLength2},
	{"setRatio", w_PulleyJoint_setRatio},
	{"getRatio", w_PulleyJoint_getRatio},
	VEMO_JOINT_METHODS,
	{nullptr, nullptr},
};

int luaopen_pulleyjoint(lua_State *L)
{
	return luax_register_type(L, "PulleyJoint", functions);
}

} // box2d
} // physics
} // vemo
