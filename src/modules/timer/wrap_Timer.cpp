/*
 * Exposes the frame clock to Lua as the timer module. The opener creates the shared Timer and
 * registers the function table; each binding then fetches that instance through checkModule and
 * forwards to one Timer method.
 */
#include "core/runtime.h"
#include "timer/sdl/Timer.h"

#include <climits>

namespace vemo
{
namespace timer
{

namespace
{

sdl::Timer *checkModule(lua_State *L)
{
	return luax_checkmodule(L, sdl::instance, "timer");
}

} // anonymous namespace

int w_step(lua_State *L)
{
	checkModule(L)->step();
	return 0;
}

int w_getDelta(lua_State *L)
{
	lua_pushnumber(L, checkModule(L)->getDelta());
	return 1;
}

int w_getFPS(lua_State *L)
{
	lua_pushnumber(L, checkModule(L)->getFPS());
	return 1;
}

int w_sleep(lua_State *L)
{
	lua_Integer ms = luaL_checkinteger(L, 1);
	// The range is cut before the cast to int. Where lua_Integer has 64 bits, 2^32 + 5 would
	// otherwise shrink to 5; here it becomes INT_MAX, and negative values become 0.
	checkModule(L)->sleep(ms > INT_MAX ? INT_MAX : (ms < 0 ? 0 : (int) ms));
	return 0;
}

int w_getTime(lua_State *L)
{
	lua_pushnumber(L, checkModule(L)->getTime());
	return 1;
}

int w_getMicroTime(lua_State *L)
{
	lua_pushnumber(L, checkModule(L)->getMicroTime());
	return 1;
}

namespace
{

const luaL_Reg functions[] = {
	{"step", w_step},
	{"getDelta", w_getDelta},
	{"getFPS", w_getFPS},
	{"sleep", w_sleep},
	{"getTime", w_getTime},
	{"getMicroTime", w_getMicroTime},
	{nullptr, nullptr},
};

} // anonymous namespace

} // timer
} // vemo

extern "C" int luaopen_vemo_timer(lua_State *L)
{
	using namespace vemo;

	luax_moduleinstance(L, timer::sdl::instance, [] { return new timer::sdl::Timer(); });

	luax_register_module(L, WrappedModule(timer::sdl::instance, "timer", MODULE_T, timer::functions));
	return 0;
}
