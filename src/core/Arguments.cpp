/*
 * Checks and converts the values a C function receives from Lua; a failed check raises a Lua error
 * and so never returns to its caller, while a passed one answers 0.
 */
#include "Arguments.h"

extern "C" {
#include <lauxlib.h>
}

#include <cstdio>

namespace vemo
{

int luax_assert_argc(lua_State *L, int min, int max)
{
	// The top equals the argument count only until the binding pushes something, so this check has
	// to run first.
	int argc = lua_gettop(L);
	if (argc < min || argc > max)
		return luaL_error(L, "Incorrect number of arguments. Got [%d], expected [%d-%d]", argc, min, max);
	return 0;
}

int luax_assert_argc(lua_State *L, int min)
{
	int argc = lua_gettop(L);
	if (argc < min)
		return luaL_error(L, "Incorrect number of arguments. Got [%d], expected at least [%d]", argc, min);
	return 0;
}

int luax_assert_function(lua_State *L, int idx)
{
	if (!lua_isfunction(L, idx))
		return luaL_error(L, "Argument must be of type \"function\".");
	return 0;
}

bool luax_toboolean(lua_State *L, int idx)
{
	return lua_toboolean(L, idx) != 0;
}

void luax_pushboolean(lua_State *L, bool b)
{
	lua_pushboolean(L, b ? 1 : 0);
}

bool luax_optboolean(lua_State *L, int idx, bool def)
{
	// Only a real boolean overrides def: nil, an absent argument and even the number 0 all give
	// def.
	if (lua_isboolean(L, idx))
		return lua_toboolean(L, idx) != 0;
	return def;
}

void luax_printstack(lua_State *L)
{
	for (int i = 1; i <= lua_gettop(L); i++)
		printf("%d - %s\n", i, luaL_typename(L, i));
}

} // vemo
