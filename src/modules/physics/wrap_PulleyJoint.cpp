/*
 * Registers the PulleyJoint type with Lua: ground anchors, lengths, constant and ratio, followed
 * by the methods shared by the joint types.
 */
#include "wrap_Joint.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

// Written by hand because both lengths are optional, while the float check of the adapters refuses
// a missing argument: joint:setMaxLengths(5) passes 5 and 0.
int w_PulleyJoint_setMaxLengths(lua_State *L)
{
	PulleyJoint *t = luax_checkpulleyjoint(L, 1);
	float max1 = luax_optfloat(L, 2, 0.0f);
	float max2 = luax_optfloat(L, 3, 0.0f);
	t->setMaxLengths(max1, max2);
	return 0;
}

static const luaL_Reg functions[] = {
	{"getGroundAnchors", stackMethod<PulleyJoint, &PulleyJoint::getGroundAnchors>},
	{"setMaxLengths", w_PulleyJoint_setMaxLengths},
	{"getMaxLengths", stackMethod<PulleyJoint, &PulleyJoint::getMaxLengths>},
	{"setConstant", setter<PulleyJoint, &PulleyJoint::setConstant>},
	{"getConstant", getter<PulleyJoint, &PulleyJoint::getConstant>},
	{"getLength1", getter<PulleyJoint, &PulleyJoint::getLength1>},
	{"getLength2", getter<PulleyJoint, &PulleyJoint::getLength2>},
	{"setRatio", setter<PulleyJoint, &PulleyJoint::setRatio>},
	{"getRatio", getter<PulleyJoint, &PulleyJoint::getRatio>},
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
