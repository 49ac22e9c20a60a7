#include "wrap_Joint.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

int w_GearJoint_setRatio(lua_State *L)
{
	GearJoint *t = luax_checkgearjoint(L, 1);
	float ratio = luax_checkfloat(L, 2);
	luax_catchexcept(L, [&]() { t->setRatio(ratio); });
	return 0;
}

int w_GearJoint_getRatio(lua_State *L)
{
	GearJoint *t = luax_checkgearjoint(L, 1);
	lua_pushnumber(L, t->getRatio());
	return 1;
}

static const luaL_Reg functions[] = {
	{"setRatio", w_GearJoint_setRatio},
	{"getRatio", w_GearJoint_getRatio},
	VEMO_JOINT_METHODS,
	{nullptr, nullptr},
};

int luaopen_gearjoint(lua_State *L)
{
	return luax_register_type(L, "GearJoint", functions);
}

} // box2d
} // physics
} // vemo
