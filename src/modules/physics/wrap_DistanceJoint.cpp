#include "wrap_Joint.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

int w_DistanceJoint_setLength(lua_State *L)
{
	DistanceJoint *t = luax_checkdistancejoint(L, 1);
	t->setLength(luax_checkfloat(L, 2));
	return 0;
}

int w_DistanceJoint_getLength(lua_State *L)
{
	DistanceJoint *t = luax_checkdistancejoint(L, 1);
	lua_pushnumber(L, t->getLength());
	return 1;
}

int w_DistanceJoint_setFrequency(lua_State *L)
{
	DistanceJoint *t = luax_checkdistancejoint(L, 1);
	t->setFrequency(luax_checkfloat(L, 2));
	return 0;
}

int w_DistanceJoint_getFrequency(lua_State *L)
{
	DistanceJoint *t = luax_checkdistancejoint(L, 1);
	lua_pushnumber(L, t->getFrequency());
	return 1;
}

int w_DistanceJoint_setDamping(lua_State *L)
{
	DistanceJoint *t = luax_checkdistancejoint(L, 1);
	t->setDampingRatio(luax_checkfloat(L, 2));
	return 0;
}

int w_DistanceJoint_getDamping(lua_State *L)
{
	DistanceJoint *t = luax_checkdistancejoint(L, 1);
	lua_pushnumber(L, t->getDampingRatio());
	return 1;
}

static const luaL_Reg functions[] = {
	{"setLength", w_DistanceJoint_setLength},
	{"getLength", w_DistanceJoint_getLength},
	{"setFrequency", w_DistanceJoint_setFrequency},
	{"getFrequency", w_DistanceJoint_getFrequency},
	{"setDamping", w_DistanceJoint_setDamping},
	{"getDamping", w_DistanceJoint_getDamping},
	VEMO_JOINT_METHODS,
	{nullptr, nullptr},
};

int luaopen_distancejoint(lua_State *L)
{
	return luax_register_type(L, "DistanceJoint", functions);
}

} // box2d
} // physics
} // vemo
