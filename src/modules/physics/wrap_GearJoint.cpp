/*
 * Registers the GearJoint type with Lua: its ratio accessors, followed by the methods shared by
 * the joint types.
 */
#include "wrap_Joint.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

static const luaL_Reg functions[] = {
	{"setRatio", setter<GearJoint, &GearJoint::setRatio>},
	{"getRatio", getter<GearJoint, &GearJoint::getRatio>},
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
