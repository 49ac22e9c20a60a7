/*
 * Registers the PolygonShape type with Lua: its own getPoints plus the methods shared by the shape
 * types.
 */
#include "wrap_PolygonShape.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

PolygonShape *luax_checkpolygonshape(lua_State *L, int idx)
{
	return luax_checkalive<PolygonShape>(L, idx, "PolygonShape", PHYSICS_POLYGON_SHAPE_T);
}

namespace
{

const luaL_Reg functions[] = {
	{"getPoints", argumentsMethod<PolygonShape, &PolygonShape::getPoints>},
	{nullptr, nullptr},
};

} // anonymous namespace

// Both calls use the same type name, so getPoints survives only because the second adds to the
// first.
int luaopen_polygonshape(lua_State *L)
{
	luax_register_type(L, "PolygonShape", functions);
	return luax_register_type(L, "PolygonShape", w_Shape_functions);
}

} // box2d
} // physics
} // vemo
