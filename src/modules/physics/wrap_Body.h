#ifndef VEMO_PHYSICS_WRAP_BODY_H
#define VEMO_PHYSICS_WRAP_BODY_H

#include "box2d/Body.h"
#include "wrap_Physics.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

// Refuses a destroyed body with "Attempt to use a destroyed Body.".
Body *luax_checkbody(lua_State *L, int idx);
ProxyBinding<Body, luax_checkbody> bindingOf(Body *);
int luaopen_body(lua_State *L);

} // box2d
} // physics
} // vemo

#endif
