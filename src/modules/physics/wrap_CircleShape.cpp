/*
 * Registers circle shapes with Lua, joining the circle's own getters with the function list that
 * wrap_Shape supplies.
 */
#include "wrap_CircleShape.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

CircleShape *luax_checkcircleshape(lua_State *L, int idx)
{
	return luax_checkalive<CircleShape>(L, idx, "CircleShape", PHYSICS_CIRCLE_SHAPE_T);
}

namespace
{

const luaL_Reg functions[] = {
	{"getRadius", getter<CircleShape, &CircleShape::getRadius>},
	{"getLocalCenter", getter<CircleShape, &CircleShape::getLocalCenter>},
	{"getWorldCenter", getter<CircleShape, &CircleShape::getWorldCenter>},
	{nullptr, nullptr},
};

} // anonymous namespace

int luaopen_circleshape(lua_State *L)
{
	// Both lists go under the one type name; only the second call's result is returned to Lua.
	luax_register_type(L, "CircleShape", functions);
	return luax_register_type(L, "CircleShape", w_Shape_functions);
}

} // box2d
} // physics
} // vemo
