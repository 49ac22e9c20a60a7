#include "wrap_Joint.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

int w_RevoluteJoint_getJointAngle(lua_State *L)
{
	RevoluteJoint *t = luax_checkrevolutejoint(L, 1);
	lua_pushnumber(L, t->getJointAngle());
	return 1;
}

int w_RevoluteJoint_getJointSpeed(lua_State *L)
{
	RevoluteJoint *t = luax_checkrevolutejoint(L, 1);
	lua_pushnumber(L, t->getJointSpeed());
	return 1;
}

int w_RevoluteJoint_setMotorEnabled(lua_State *L)
{
	RevoluteJoint *t = luax_checkrevolutejoint(L, 1);
	t->setMotorEnabled(luax_toboolean(L, 2));
	return 0;
}

int w_RevoluteJoint_isMotorEnabled(lua_State *L)
{
	RevoluteJoint *t = luax_checkrevolutejoint(L, 1);
	luax_pushboolean(L, t->isMotorEnabled());
	return 1;
}

int w_RevoluteJoint_setMaxMotorTorque(lua_State *L)
{
	RevoluteJoint *t = luax_checkrevolutejoint(L, 1);
	t->setMaxMotorTorque(luax_checkfloat(L, 2));
	return 0;
}

int w_RevoluteJoint_getMaxMotorTorque(lua_State *L)
{
	RevoluteJoint *t = luax_checkrevolutejoint(L, 1);
	lua_pushnumber(L, t->getMaxMotorTorque());
	return 1;
}

int w_RevoluteJoint_setMotorSpeed(lua_State *L)
{
	RevoluteJoint *t = luax_checkrevolutejoint(L, 1);
	t->setMotorSpeed(luax_checkfloat(L, 2));
	return 0;
}

int w_RevoluteJoint_getMotorSpeed(lua_State *L)
{
	RevoluteJoint *t = luax_checkrevolutejoint(L, 1);
	lua_pushnumber(L, t->getMotorSpeed());
	return 1;
}

int w_RevoluteJoint_getMotorTorque(lua_State *L)
{
	RevoluteJoint *t = luax_checkrevolutejoint(L, 1);
	lua_pushnumber(L, t->getMotorTorque());
	return 1;
}

int w_RevoluteJoint_setLimitsEnabled(lua_State *L)
{
	RevoluteJoint *t = luax_checkrevolutejoint(L, 1);
	t->setLimitsEnabled(luax_toboolean(L, 2));
	return 0;
}

int w_RevoluteJoint_isLimitsEnabled(lua_State *L)
{
	RevoluteJoint *t = luax_checkrevolutejoint(L, 1);
	luax_pushboolean(L, t->isLimitsEnabled());
	return 1;
}

int w_RevoluteJoint_setUpperLimit(lua_State *L)
{
	RevoluteJoint *t = luax_checkrevolutejoint(L, 1);
	float value = luax_checkfloat(L, 2);
	luax_catchexcept(L, [&]() { t->setUpperLimit(value); });
	return 0;
}

int w_RevoluteJoint_setLowerLimit(lua_State *L)
{
	RevoluteJoint *t = luax_checkrevolutejoint(L, 1);
	float value = luax_checkfloat(L, 2);
	luax_catchexcept(L, [&]() { t->setLowerLimit(value); });
	return 0;
}

int w_RevoluteJoint_setLimits(lua_State *L)
{
	RevoluteJoint *t = luax_checkrevolutejoint(L, 1);
	float lower = luax_checkfloat(L, 2);
	float upper = luax_checkfloat(L, 3);
	luax_catchexcept(L, [&]() { t->setLimits(lower, upper); });
	return 0;
}

int w_RevoluteJoint_getLowerLimit(lua_State *L)
{
	RevoluteJoint *t = luax_checkrevolutejoint(L, 1);
	lua_pushnumber(L, t->getLowerLimit());
	return 1;
}

int w_RevoluteJoint_getUpperLimit(lua_State *L)
{
	RevoluteJoint *t = luax_checkrevolutejoint(L, 1);
	lua_pushnumber(L, t->getUpperLimit());
	return 1;
}

int w_RevoluteJoint_getLimits(lua_State *L)
{
	RevoluteJoint *t = luax_checkrevolutejoint(L, 1);
	return t->getLimits(L);
}

static const luaL_Reg functions[] = {
	{"getJointAngle", w_RevoluteJoint_getJointAngle},
	{"getJointSpeed", w_RevoluteJoint_getJointSpeed},
	{"setMotorEnabled", w_RevoluteJoint_setMotorEnabled},
	{"isMotorEnabled", w_RevoluteJoint_isMotorEnabled},
	{"setMaxMotorTorque", w_RevoluteJoint_setMaxMotorTorque},
	{"getMaxMotorTorque", w_RevoluteJoint_getMaxMotorTorque},
	{"setMotorSpeed", w_RevoluteJoint_setMotorSpeed},
	{"getMotorSpeed", w_RevoluteJoint_getMotorSpeed},
	{"getMotorTorque", w_RevoluteJoint_getMotorTorque},
	{"setLimitsEnabled", w_RevoluteJoint_setLimitsEnabled},
	{"isLimitsEnabled", w_RevoluteJoint_isLimitsEnabled},
	{"setUpperLimit", w_RevoluteJoint_setUpperLimit},
	{"setLowerLimit", w_RevoluteJoint_setLowerLimit},
	{"setLimits", w_RevoluteJoint_setLimits},
	{"getLowerLimit", w_RevoluteJoint_getLowerLimit},
	{"getUpperLimit", w_RevoluteJoint_getUpperLimit},
	{"getLimits", w_RevoluteJoint_getLimits},
	VEMO_JOINT_METHODS,
	{nullptr, nullptr},
};

int luaopen_revolutejoint(lua_State *L)
{
	return luax_register_type(L, "RevoluteJoint", functions);
}

} // box2d
} // physics
} // vemo
