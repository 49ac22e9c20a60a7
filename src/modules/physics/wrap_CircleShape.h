/*
 * Declares the Lua entry points for circle shapes.
 */
#ifndef VEMO_PHYSICS_WRAP_CIRCLE_SHAPE_H
#define VEMO_PHYSICS_WRAP_CIRCLE_SHAPE_H

#include "box2d/CircleShape.h"
#include "wrap_Shape.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

CircleShape *luax_checkcircleshape(lua_State *L, int idx);
// The check is a template argument here, so its declaration must come first.
ProxyBinding<CircleShape, luax_checkcircleshape> bindingOf(CircleShape *);
int luaopen_circleshape(lua_State *L);

} // box2d
} // physics
} // vemo

#endif
