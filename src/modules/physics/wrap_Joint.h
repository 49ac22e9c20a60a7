#ifndef VEMO_PHYSICS_WRAP_JOINT_H
#define VEMO_PHYSICS_WRAP_JOINT_H

#include "box2d/DistanceJoint.h"
#include "box2d/GearJoint.h"
#include "box2d/Joint.h"
#include "box2d/MouseJoint.h"
#include "box2d/PrismaticJoint.h"
#include "box2d/PulleyJoint.h"
#include "box2d/RevoluteJoint.h"
#include "wrap_Physics.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

// The type checks of the joint kinds. A proxy whose joint was destroyed fails them
// with "Attempt to use a destroyed %s." (the type's name): its object may be gone.
Joint *luax_checkjoint(lua_State *L, int idx);
MouseJoint *luax_checkmousejoint(lua_State *L, int idx);
DistanceJoint *luax_checkdistancejoint(lua_State *L, int idx);
GearJoint *luax_checkgearjoint(lua_State *L, int idx);
RevoluteJoint *luax_checkrevolutejoint(lua_State *L, int idx);
PrismaticJoint *luax_checkprismaticjoint(lua_State *L, int idx);
PulleyJoint *luax_checkpulleyjoint(lua_State *L, int idx);

ProxyBinding<Joint, luax_checkjoint> bindingOf(Joint *);
ProxyBinding<MouseJoint, luax_checkmousejoint> bindingOf(MouseJoint *);
ProxyBinding<DistanceJoint, luax_checkdistancejoint> bindingOf(DistanceJoint *);
ProxyBinding<GearJoint, luax_checkgearjoint> bindingOf(GearJoint *);
ProxyBinding<RevoluteJoint, luax_checkrevolutejoint> bindingOf(RevoluteJoint *);
ProxyBinding<PrismaticJoint, luax_checkprismaticjoint> bindingOf(PrismaticJoint *);
ProxyBinding<PulleyJoint, luax_checkpulleyjoint> bindingOf(PulleyJoint *);

// The methods every joint type carries, after its own.
int w_Joint_getType(lua_State *L);
int w_Joint_destroy(lua_State *L);

#define VEMO_JOINT_METHODS \
	{"getType", w_Joint_getType}, \
	{"getAnchors", stackMethod<Joint, &Joint::getAnchors>}, \
	{"getReactionForce", stackMethod<Joint, &Joint::getReactionForce>}, \
	{"getReactionTorque", getter<Joint, &Joint::getReactionTorque>}, \
	{"setCollideConnected", setter<Joint, &Joint::setCollideConnected>}, \
	{"getCollideConnected", getter<Joint, &Joint::getCollideConnected>}, \
	{"destroy", w_Joint_destroy}

// The module's joint constructors.
int w_newDistanceJoint(lua_State *L);
int w_newMouseJoint(lua_State *L);
int w_newRevoluteJoint(lua_State *L);
int w_newPrismaticJoint(lua_State *L);
int w_newPulleyJoint(lua_State *L);
int w_newGearJoint(lua_State *L);

int luaopen_joint(lua_State *L);
int luaopen_mousejoint(lua_State *L);
int luaopen_distancejoint(lua_State *L);
int luaopen_gearjoint(lua_State *L);
int luaopen_revolutejoint(lua_State *L);
int luaopen_prismaticjoint(lua_State *L);
int luaopen_pulleyjoint(lua_State *L);

} // box2d
} // physics
} // vemo

#endif
