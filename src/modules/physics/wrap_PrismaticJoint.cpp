/*
 * Registers the PrismaticJoint type with Lua: translation, speed, motor and limits, followed by
 * the methods shared by the joint types. The entries are adapter instantiations, so the file needs
 * no wrapper functions of its own.
 */
#include "wrap_Joint.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

// The joint's own entries fetch it through luax_checkprismaticjoint, while the shared ones are
// instantiated for Joint and use luax_checkjoint. Float arguments pass through luax_checkfloat, so
// NaN or infinity is a Lua error before it reaches the engine.
static const luaL_Reg functions[] = {
	{"getJointTranslation", getter<PrismaticJoint, &PrismaticJoint::getJointTranslation>},
	{"getJointSpeed", getter<PrismaticJoint, &PrismaticJoint::getJointSpeed>},
	{"setMotorEnabled", setter<PrismaticJoint, &PrismaticJoint::setMotorEnabled>},
	{"isMotorEnabled", getter<PrismaticJoint, &PrismaticJoint::isMotorEnabled>},
	{"setMaxMotorForce", setter<PrismaticJoint, &PrismaticJoint::setMaxMotorForce>},
	{"getMaxMotorForce", getter<PrismaticJoint, &PrismaticJoint::getMaxMotorForce>},
	{"setMotorSpeed", setter<PrismaticJoint, &PrismaticJoint::setMotorSpeed>},
	{"getMotorSpeed", getter<PrismaticJoint, &PrismaticJoint::getMotorSpeed>},
	{"getMotorForce", getter<PrismaticJoint, &PrismaticJoint::getMotorForce>},
	{"setLimitsEnabled", setter<PrismaticJoint, &PrismaticJoint::setLimitsEnabled>},
	{"isLimitsEnabled", getter<PrismaticJoint, &PrismaticJoint::isLimitsEnabled>},
	{"setUpperLimit", setter<PrismaticJoint, &PrismaticJoint::setUpperLimit>},
	{"setLowerLimit", setter<PrismaticJoint, &PrismaticJoint::setLowerLimit>},
	{"setLimits", setter<PrismaticJoint, &PrismaticJoint::setLimits>},
	{"getLowerLimit", getter<PrismaticJoint, &PrismaticJoint::getLowerLimit>},
	{"getUpperLimit", getter<PrismaticJoint, &PrismaticJoint::getUpperLimit>},
	{"getLimits", stackMethod<PrismaticJoint, &PrismaticJoint::getLimits>},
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
