#include "core/runtime.h"
#include "timer/sdl/Timer.h"

#include <climits>

namespace vemo
{
namespace timer
{

const char moduleName[] = "timer";
typedef ModuleOpener<sdl::Timer, sdl::instance, moduleName> Opener;

int w_step(lua_State *L)
{
	Opener::loaded(L)->step();
	return 0;
}

int w_getDelta(lua_State *L)
{
	lua_pushnumber(L, Opener::loaded(L)->getDelta());
	return 1;
}

int w_getFPS(lua_State *L)
{
	lua_pushnumber(L, Opener::loaded(L)->getFPS());
	return 1;
}

int w_sleep(lua_State *L)
{
	lua_Integer ms = luaL_checkinteger(L, 1);
	Opener::loaded(L)->sleep(ms > INT_MAX ? INT_MAX : (ms < 0 ? 0 : (int) ms));
	return 0;
}

int w_getTime(lua_State *L)
{
	lua_pushnumber(L, Opener::loaded(L)->getTime());
	return 1;
}

int w_getMicroTime(lua_State *L)
{
	lua_pushnumber(L, Opener::loaded(L)->getMicroTime());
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
	return vemo::timer::Opener::open(L, vemo::timer::functions);
}
