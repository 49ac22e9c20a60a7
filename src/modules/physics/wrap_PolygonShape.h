/*
 * Declares the check and registration of polygon shapes, and the bindingOf overload that ties the
 * adapters to that check.
 */
#ifndef VEMO_PHYSICS_WRAP_POLYGON_SHAPE_H
#define VEMO_PHYSICS_WRAP_POLYGON_SHAPE_H

#include "box2d/PolygonShape.h"
#include "wrap_Shape.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

PolygonShape *luax_checkpolygonshape(lua_State *L, int idx);
ProxyBinding<PolygonShape, luax_checkpolygonshape> bindingOf(PolygonShape *);
int luaopen_polygonshape(lua_State *L);

} // box2d
} // physics
} // vemo

#endif
