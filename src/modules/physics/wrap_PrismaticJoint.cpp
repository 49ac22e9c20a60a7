#include "wrap_Joint.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

int w_PrismaticJoint_getJointTranslation(lua_State *L)
{
	PrismaticJoint *t = luax_checkprismaticjoint(L, 1);
	lua_pushnumber(L, t->getJointTranslation());
	return 1;
}

int w_PrismaticJoint_getJointSpeed(lua_State *L)
{
	PrismaticJoint *t = luax_checkprismaticjoint(L, 1);
	lua_pushnumber(L, t->getJointSpeed());
	return 1;
}

int w_PrismaticJoint_setMotorEnabled(lua_State *L)
{
	PrismaticJoint *t = luax_checkprismaticjoint(L, 1);
	t->setMotorEnabled(luax_toboolean(L, 2));
	return 0;
}

int w_PrismaticJoint_isMotorEnabled(lua_State *L)
{
	PrismaticJoint *t = luax_checkprismaticjoint(L, 1);
	luax_pushboolean(L, t->isMotorEnabled());
	return 1;
}

int w_PrismaticJoint_setMaxMotorForce(lua_State *L)
{
	PrismaticJoint *t = luax_checkprismaticjoint(L, 1);
	t->setMaxMotorForce(luax_checkfloat(L, 2));
	return 0;
}

int w_PrismaticJoint_getMaxMotorForce(lua_State *L)
{
	PrismaticJoint *t = luax_checkprismaticjoint(L, 1);
	lua_pushnumber(L, t->getMaxMotorForce());
	return 1;
}

int w_PrismaticJoint_setMotorSpeed(lua_State *L)
{
	PrismaticJoint *t = luax_checkprismaticjoint(L, 1);
	t->setMotorSpeed(luax_checkfloat(L, 2));
	return 0;
}

int w_PrismaticJoint_getMotorSpeed(lua_State *L)
{
	PrismaticJoint *t = luax_checkprismaticjoint(L, 1);
	lua_pushnumber(L, t->getMotorSpeed());
	return 1;
}

int w_PrismaticJoint_getMotorForce(lua_State *L)
{
	PrismaticJoint *t = luax_checkprismaticjoint(L, 1);
	lua_pushnumber(L, t->getMotorForce());
	return 1;
}

int w_PrismaticJoint_setLimitsEnabled(lua_State *L)
{
	PrismaticJoint *t = luax_checkprismaticjoint(L, 1);
	t->setLimitsEnabled(luax_toboolean(L, 2));
	return 0;
}

int w_PrismaticJoint_isLimitsEnabled(lua_State *L)
{
	PrismaticJoint *t = luax_checkprismaticjoint(L, 1);
	luax_pushboolean(L, t->isLimitsEnabled());
	return 1;
}

int w_PrismaticJoint_setUpperLimit(lua_State *L)
{
	PrismaticJoint *t = luax_checkprismaticjoint(L, 1);
	float value = luax_checkfloat(L, 2);
	luax_catchexcept(L, [&]() { t->setUpperLimit(value); });
	return 0;
}

int w_PrismaticJoint_setLowerLimit(lua_State *L)
{
	PrismaticJoint *t = luax_checkprismaticjoint(L, 1);
	float value = luax_checkfloat(L, 2);
	luax_catchexcept(L, [&]() { t->setLowerLimit(value); });
	return 0;
}

int w_PrismaticJoint_setLimits(lua_State *L)
{
	PrismaticJoint *t = luax_checkprismaticjoint(L, 1);
	float lower = luax_checkfloat(L, 2);
	float upper = luax_checkfloat(L, 3);
	luax_catchexcept(L, [&]() { t->setLimits(lower, upper); });
	return 0;
}

int w_PrismaticJoint_getLowerLimit(lua_State *L)
{
	PrismaticJoint *t = luax_checkprismaticjoint(L, 1);
	lua_pushnumber(L, t->getLowerLimit());
	return 1;
}

int w_PrismaticJoint_getUpperLimit(lua_State *L)
{
	PrismaticJoint *t = luax_checkprismaticjoint(L, 1);
	lua_pushnumber(L, t->getUpperLimit());
	return 1;
}

int w_PrismaticJoint_getLimits(lua_State *L)
{
	PrismaticJoint *t = luax_checkprismaticjoint(L, 1);
	return t->getLimits(L);
}

static const luaL_Reg functions[] = {
	{"getJointTranslation", w_PrismaticJoint_getJointTranslation},
	{"getJointSpeed", w_PrismaticJoint_getJointSpeed},
	{"setMotorEnabled", w_PrismaticJoint_setMotorEnabled},
	{"isMotorEnabled", w_PrismaticJoint_isMotorEnabled},
	{"setMaxMotorForce", w_PrismaticJoint_setMaxMotorForce},
	{"getMaxMotorForce", w_PrismaticJoint_getMaxMotorForce},
	{"setMotorSpeed", w_PrismaticJoint_setMotorSpeed},
	{"getMotorSpeed", w_PrismaticJoint_getMotorSpeed},
	{"getMotorForce", w_PrismaticJoint_getMotorForce},
	{"setLimitsEnabled", w_PrismaticJoint_setLimitsEnabled},
	{"isLimitsEnabled", w_PrismaticJoint_isLimitsEnabled},
	{"setUpperLimit", w_PrismaticJoint_setUpperLimit},
	{"setLowerLimit", w_PrismaticJoint_setLowerLimit},
	{"setLimits", w_PrismaticJoint_setLimits},
	{"getLowerLimit", w_PrismaticJoint_getLowerLimit},
	{"getUpperLimit", w_PrismaticJoint_getUpperLimit},
	{"getLimits", w_PrismaticJoint_getLimits},
	VEMO_JOINT_METHODS,
	{nullptr, nullptr},
};

int luaopen_prismaticjoint(lua_State *L)
{
	return luax_register_type(L, "PrismaticJoint", functions);
}

} // box2d
} // physics
} // vemo
