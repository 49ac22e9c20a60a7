#ifndef VEMO_PHYSICS_WRAP_SHAPE_H
#define VEMO_PHYSICS_WRAP_SHAPE_H

#include "box2d/Shape.h"
#include "wrap_Physics.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

// Refuses a destroyed shape with "Attempt to use a destroyed Shape.".
Shape *luax_checkshape(lua_State *L, int idx);
ProxyBinding<Shape, luax_checkshape> bindingOf(Shape *);
// The methods every shape type carries, null-ended.
extern const luaL_Reg w_Shape_functions[];
int luaopen_shape(lua_State *L);

} // box2d
} // physics
} // vemo

#endif
