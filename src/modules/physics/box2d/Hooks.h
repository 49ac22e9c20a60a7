#ifndef VEMO_PHYSICS_BOX2D_HOOKS_H
#define VEMO_PHYSICS_BOX2D_HOOKS_H

// The joint half of vemo.physics, linked in from its own files. Weak empty defaults
// stand in while it is absent, so the module works (without joints) either way.

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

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

} // box2d
} // physics
} // vemo

#endif
