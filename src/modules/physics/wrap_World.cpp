/*
 * Registers the World type with Lua and turns the outcomes of stepping a world and setting its
 * callbacks into Lua errors. Most methods go through the adapters; the ones written by hand need
 * the Lua state, a range check or an exception guard.
 */
#include "wrap_World.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

World *luax_checkworld(lua_State *L, int idx)
{
	return luax_checkalive<World>(L, idx, "World", PHYSICS_WORLD_T);
}

int w_World_update(lua_State *L)
{
	World *t = luax_checkworld(L, 1);
	float dt = luax_checkfloat(L, 2);
	switch (t->update(L, dt))
	{
	// lua_error raises whatever is on top of the stack, so update has to leave the error value
	// there.
	case World::FAILED:
		return lua_error(L);
	case World::FOREIGN:
		return luaL_error(L, "The contact callbacks of this world were set in another thread.");
	case World::DELIVERING:
		return luaL_error(L, "World:update cannot be called from a contact callback.");
	default:
		// Values that went meanwhile, perhaps on another thread, give their slots back.
		LuaValue::collect(L);
		return 0;
	}
}

int w_World_setCallbacks(lua_State *L)
{
	World *t = luax_checkworld(L, 1);
	// Leaves only the callbacks, starting at index 1, so the count of 1 to 4 does not include the
	// world.
	lua_remove(L, 1);
	luax_assert_argc(L, 1, 4);
	// The callbacks to replace live in another thread's Lua state.
	if (!t->setCallbacks(L))
		return luaL_error(L, "The contact callbacks of this world were set in another thread.");
	return 0;
}

int w_World_setMeter(lua_State *L)
{
	World *t = luax_checkworld(L, 1);
	lua_Number m = luaL_checknumber(L, 2);
	// Below 1 the conversions divide by zero or mirror the world.
	if (!(m >= 1.0 && m < 2147483648.0))
		return luaL_argerror(L, 2, "the meter must be at least 1");
	// The range test has made this conversion valid; it drops the fraction, so 30.9 becomes 30.
	int meter = (int) m;
	luax_catchexcept(L, [&]() { t->setMeter(meter); });
	return 0;
}

namespace
{

const luaL_Reg functions[] = {
	{"update", w_World_update},
	{"setCallbacks", w_World_setCallbacks},
	{"getCallbacks", argumentsMethod<World, &World::getCallbacks>},
	{"setGravity", setter<World, &World::setGravity>},
	{"getGravity", argumentsMethod<World, &World::getGravity>},
	{"setAllowSleep", setter<World, &World::setAllowSleep>},
	{"isAllowSleep", getter<World, &World::isAllowSleep>},
	{"getBodyCount", getter<World, &World::getBodyCount>},
	{"getJointCount", getter<World, &World::getJointCount>},
	{"setMeter", w_World_setMeter},
	{"getMeter", getter<World, &World::getMeter>},
	{nullptr, nullptr},
};

} // anonymous namespace

int luaopen_world(lua_State *L)
{
	return luax_register_type(L, "World", functions);
}

} // box2d
} // physics
} // vemo
