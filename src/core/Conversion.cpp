/*
 * Converts an argument in place by calling a function found under the global vemo table, so the
 * conversion follows whatever that table holds at the time of the call.
 */
#include "Conversion.h"

extern "C" {
#include <lauxlib.h>
}

namespace vemo
{

int luax_getfunction(lua_State *L, const char *module, const char *function)
{
	lua_getglobal(L, "vemo");
	if (lua_isnil(L, -1))
		return luaL_error(L, "Could not find global vemo!");
	lua_getfield(L, -1, module);
	if (lua_isnil(L, -1))
		return luaL_error(L, "Could not find vemo.%s!", module);
	lua_getfield(L, -1, function);
	if (lua_isnil(L, -1))
		return luaL_error(L, "Could not find vemo.%s.%s!", module, function);
	// The stack holds vemo, module, function: the function moves into vemo's slot and the pop
	// drops the module, leaving one new value.
	lua_replace(L, -3);
	lua_pop(L, 1);
	return 0;
}

int luax_convobj(lua_State *L, int idx, const char *module, const char *function)
{
	luax_getfunction(L, module, function);
	// The function is already pushed, so idx must count from the bottom; -1 would name the
	// function itself.
	lua_pushvalue(L, idx);
	lua_call(L, 1, 1);
	lua_replace(L, idx);
	return 0;
}

int luax_convobj(lua_State *L, int *idx, int n, const char *module, const char *function)
{
	luax_getfunction(L, module, function);
	for (int i = 0; i < n; i++)
		lua_pushvalue(L, idx[i]);
	lua_call(L, n, 1);
	// Overwrites the first argument only, so n must be at least 1; the others stay as they were.
	lua_replace(L, idx[0]);
	return 0;
}

int luax_filetodata(lua_State *L, int idx)
{
	return luax_convobj(L, idx, "filesystem", "read");
}

int luax_strtofile(lua_State *L, int idx)
{
	return luax_convobj(L, idx, "filesystem", "newFile");
}

} // vemo
