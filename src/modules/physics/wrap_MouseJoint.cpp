/*
 * Registers the MouseJoint type with Lua: accessors for the target and the maximum force, followed
 * by the methods shared by the joint types.
 */
#include "wrap_Joint.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

static const luaL_Reg functions[] = {
	{"setTarget", setter<MouseJoint, &MouseJoint::setTarget>},
	{"getTarget", stackMethod<MouseJoint, &MouseJoint::getTarget>},
	{"setMaxForce", setter<MouseJoint, &MouseJoint::setMaxForce>},
	{"getMaxForce", getter<MouseJoint, &MouseJoint::getMaxForce>},
	VEMO_JOINT_METHODS,
	{nullptr, nullptr},
};

int luaopen_mousejoint(lua_State *L)
{
	return luax_register_type(L, "MouseJoint", functions);
}

} // box2d
} // physics
} // vemo
