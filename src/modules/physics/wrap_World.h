/*
 * Ties World to its Lua argument checker at compile time, through the return type of the declared
 * bindingOf overload.
 */
#ifndef VEMO_PHYSICS_WRAP_WORLD_H
#define VEMO_PHYSICS_WRAP_WORLD_H

#include "box2d/World.h"
#include "wrap_Physics.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

World *luax_checkworld(lua_State *L, int idx);
ProxyBinding<World, luax_checkworld> bindingOf(World *);
int luaopen_world(lua_State *L);

} // box2d
} // physics
} // vemo

#endif
