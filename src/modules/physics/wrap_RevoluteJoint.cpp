/*
 * Registers the RevoluteJoint type with Lua: angle, speed, motor and limits, followed by the
 * methods shared by the joint types.
 */
#include "wrap_Joint.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

// The adapters read arguments from stack index 2, after the proxy at 1, so joint:setLimits(a, b)
// finds a at 2 and b at 3. A member renamed in RevoluteJoint breaks the build here, but a misspelt
// Lua name shows only when a script calls it.
static const luaL_Reg functions[] = {
	{"getJointAngle", getter<RevoluteJoint, &RevoluteJoint::getJointAngle>},
	{"getJointSpeed", getter<RevoluteJoint, &RevoluteJoint::getJointSpeed>},
	{"setMotorEnabled", setter<RevoluteJoint, &RevoluteJoint::setMotorEnabled>},
	{"isMotorEnabled", getter<RevoluteJoint, &RevoluteJoint::isMotorEnabled>},
	{"setMaxMotorTorque", setter<RevoluteJoint, &RevoluteJoint::setMaxMotorTorque>},
	{"getMaxMotorTorque", getter<RevoluteJoint, &RevoluteJoint::getMaxMotorTorque>},
	{"setMotorSpeed", setter<RevoluteJoint, &RevoluteJoint::setMotorSpeed>},
	{"getMotorSpeed", getter<RevoluteJoint, &RevoluteJoint::getMotorSpeed>},
	{"getMotorTorque", getter<RevoluteJoint, &RevoluteJoint::getMotorTorque>},
	{"setLimitsEnabled", setter<RevoluteJoint, &RevoluteJoint::setLimitsEnabled>},
	{"isLimitsEnabled", getter<RevoluteJoint, &RevoluteJoint::isLimitsEnabled>},
	{"setUpperLimit", setter<RevoluteJoint, &RevoluteJoint::setUpperLimit>},
	{"setLowerLimit", setter<RevoluteJoint, &RevoluteJoint::setLowerLimit>},
	{"setLimits", setter<RevoluteJoint, &RevoluteJoint::setLimits>},
	{"getLowerLimit", getter<RevoluteJoint, &RevoluteJoint::getLowerLimit>},
	{"getUpperLimit", getter<RevoluteJoint, &RevoluteJoint::getUpperLimit>},
	{"getLimits", stackMethod<RevoluteJoint, &RevoluteJoint::getLimits>},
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
