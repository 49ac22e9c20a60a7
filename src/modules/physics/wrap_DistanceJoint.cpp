/*
 * Registers the DistanceJoint type with Lua: accessors for length, frequency and damping, followed
 * by the methods shared by the joint types.
 */
#include "wrap_Joint.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

// The Lua names setDamping and getDamping reach the members setDampingRatio and getDampingRatio.
static const luaL_Reg functions[] = {
	{"setLength", setter<DistanceJoint, &DistanceJoint::setLength>},
	{"getLength", getter<DistanceJoint, &DistanceJoint::getLength>},
	{"setFrequency", setter<DistanceJoint, &DistanceJoint::setFrequency>},
	{"getFrequency", getter<DistanceJoint, &DistanceJoint::getFrequency>},
	{"setDamping", setter<DistanceJoint, &DistanceJoint::setDampingRatio>},
	{"getDamping", getter<DistanceJoint, &DistanceJoint::getDampingRatio>},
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
