/*
 * Exposes sources to Lua as methods of the "Source" type. Each method fetches its source from
 * argument 1 through one checking function, forwards to the virtual call and returns the number of
 * results it pushed. Nothing is cached between calls, so the backend's source remains the only
 * holder of state.
 */
#include "wrap_Source.h"

#include <cfloat>
#include <cmath>

namespace vemo
{
namespace audio
{

Source *luax_checksource(lua_State *L, int idx)
{
	Source *s = luax_checktype<Source>(L, idx, "Source", AUDIO_SOURCE_T);
	// A null source becomes a Lua error here, which lets the methods below dereference the result
	// without a test of their own.
	if (s == nullptr)
		luax_error(L, "Incorrect parameter type: expected Source");
	return s;
}

float luax_checkfloat(lua_State *L, int idx)
{
	double d = luaL_checknumber(L, idx);
	// The range is tested while the value is still a double, because converting an out-of-range
	// double to float is undefined in C++. For example, 1e39 gives infinity and -1e39 minus
	// infinity; a NaN fails both tests and stays a NaN.
	if (d > FLT_MAX)
		return INFINITY;
	if (d < -FLT_MAX)
		return -INFINITY;
	return (float) d;
}

int w_Source_play(lua_State *L)
{
	luax_checksource(L, 1)->play();
	return 0;
}

int w_Source_stop(lua_State *L)
{
	luax_checksource(L, 1)->stop();
	return 0;
}

int w_Source_pause(lua_State *L)
{
	luax_checksource(L, 1)->pause();
	return 0;
}

int w_Source_resume(lua_State *L)
{
	luax_checksource(L, 1)->resume();
	return 0;
}

int w_Source_rewind(lua_State *L)
{
	luax_checksource(L, 1)->rewind();
	return 0;
}

int w_Source_setPitch(lua_State *L)
{
	Source *s = luax_checksource(L, 1);
	s->setPitch(luax_checkfloat(L, 2));
	return 0;
}

int w_Source_getPitch(lua_State *L)
{
	lua_pushnumber(L, luax_checksource(L, 1)->getPitch());
	return 1;
}

int w_Source_setVolume(lua_State *L)
{
	Source *s = luax_checksource(L, 1);
	s->setVolume(luax_checkfloat(L, 2));
	return 0;
}

int w_Source_getVolume(lua_State *L)
{
	lua_pushnumber(L, luax_checksource(L, 1)->getVolume());
	return 1;
}

int w_Source_setLooping(lua_State *L)
{
	Source *s = luax_checksource(L, 1);
	s->setLooping(luax_toboolean(L, 2));
	return 0;
}

int w_Source_isLooping(lua_State *L)
{
	luax_pushboolean(L, luax_checksource(L, 1)->isLooping());
	return 1;
}

int w_Source_isStopped(lua_State *L)
{
	luax_pushboolean(L, luax_checksource(L, 1)->isStopped());
	return 1;
}

int w_Source_isStatic(lua_State *L)
{
	luax_pushboolean(L, luax_checksource(L, 1)->isStatic());
	return 1;
}

int luaopen_source(lua_State *L)
{
	// Only what is listed here becomes a method; the null pair ends the list.
	static const luaL_Reg functions[] = {
		{"play", w_Source_play},
		{"stop", w_Source_stop},
		{"pause", w_Source_pause},
		{"resume", w_Source_resume},
		{"rewind", w_Source_rewind},
		{"setPitch", w_Source_setPitch},
		{"getPitch", w_Source_getPitch},
		{"setVolume", w_Source_setVolume},
		{"getVolume", w_Source_getVolume},
		{"setLooping", w_Source_setLooping},
		{"isLooping", w_Source_isLooping},
		{"isStopped", w_Source_isStopped},
		{"isStatic", w_Source_isStatic},
		{nullptr, nullptr},
	};
	return luax_register_type(L, "Source", functions);
}

} // audio
} // vemo
