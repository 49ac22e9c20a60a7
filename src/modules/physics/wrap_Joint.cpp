/*
 * Turns Lua arguments into live joint pointers, with one check for each joint kind, and implements
 * the type query and destruction that the joint tables share through VEMO_JOINT_METHODS. A check
 * hands luax_checkalive the name used in errors and the type flag to test.
 */
#include "wrap_Joint.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

Joint *luax_checkjoint(lua_State *L, int idx)
{
	return luax_checkalive<Joint>(L, idx, "Joint", PHYSICS_JOINT_T);
}

MouseJoint *luax_checkmousejoint(lua_State *L, int idx)
{
	return luax_checkalive<MouseJoint>(L, idx, "MouseJoint", PHYSICS_MOUSE_JOINT_T);
}

DistanceJoint *luax_checkdistancejoint(lua_State *L, int idx)
{
	return luax_checkalive<DistanceJoint>(L, idx, "DistanceJoint", PHYSICS_DISTANCE_JOINT_T);
}

GearJoint *luax_checkgearjoint(lua_State *L, int idx)
{
	return luax_checkalive<GearJoint>(L, idx, "GearJoint", PHYSICS_GEAR_JOINT_T);
}

RevoluteJoint *luax_checkrevolutejoint(lua_State *L, int idx)
{
	return luax_checkalive<RevoluteJoint>(L, idx, "RevoluteJoint", PHYSICS_REVOLUTE_JOINT_T);
}

PrismaticJoint *luax_checkprismaticjoint(lua_State *L, int idx)
{
	return luax_checkalive<PrismaticJoint>(L, idx, "PrismaticJoint", PHYSICS_PRISMATIC_JOINT_T);
}

PulleyJoint *luax_checkpulleyjoint(lua_State *L, int idx)
{
	return luax_checkalive<PulleyJoint>(L, idx, "PulleyJoint", PHYSICS_PULLEY_JOINT_T);
}

int w_Joint_getType(lua_State *L)
{
	Joint *t = luax_checkjoint(L, 1);
	// Initialised so that lua_pushstring gets a valid string even if getConstant leaves it alone.
	const char *type = "";
	Joint::getConstant(t->getType(), type);
	lua_pushstring(L, type);
	return 1;
}

// The proxy's flags must contain PHYSICS_JOINT_T, so the flags of a specific kind must include it
// for the shared destroy to accept that kind.
int w_Joint_destroy(lua_State *L)
{
	return luax_destroyproxy(L, 1, "Joint", PHYSICS_JOINT_T);
}

static const luaL_Reg functions[] = {
	VEMO_JOINT_METHODS,
	{nullptr, nullptr},
};

int luaopen_joint(lua_State *L)
{
	return luax_register_type(L, "Joint", functions);
}

} // box2d
} // physics
} // vemo
