#ifndef VEMO_PHYSICS_BOX2D_HOOKS_H
#define VEMO_PHYSICS_BOX2D_HOOKS_H

// The joint half of vemo.physics, linked in from its own files. Weak empty defaults
// stand in while it is absent, so the module works (without joints) either way.

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

class b2Body;

namespace vemo
{
namespace physics
{
namespace box2d
{

// Module functions (newMouseJoint, newDistanceJoint, ...), null-ended.
extern const luaL_Reg joint_functions[];
// Type openers of Joint and its kinds, null-ended; each is called with the module
// table on top of the stack.
extern const lua_CFunction joint_types[];

class World;
// Called by world just before it freezes body (disables it in the engine). A joint that
// reads the body without being attached to it, a gear coupling a joint that hangs from
// it, would go on reading the body's slot of a step it no longer takes part in: such
// joints let go of their engine joint here.
void freezeJoints(World *world, b2Body *body);
// Called by world just before every step: joints bring what the engine keeps up to date
// with what the game set (a spring's stiffness with the bodies' masses).
void prepareJoints(World *world);

} // box2d
} // physics
} // vemo

#endif
