/*
 * Makes native openers reachable from Lua's require, either under a fixed name or through a
 * searcher function, and leaves the stack balanced.
 */
#include "Package.h"

extern "C" {
#include <lauxlib.h>
}

namespace vemo
{

int luax_preload(lua_State *L, lua_CFunction f, const char *name)
{
	// The package library must already be open in L.
	lua_getglobal(L, "package");
	lua_getfield(L, -1, "preload");
	lua_pushcfunction(L, f);
	lua_setfield(L, -2, name);
	lua_pop(L, 2);
	return 0;
}

int luax_register_searcher(lua_State *L, lua_CFunction f)
{
	lua_getglobal(L, "package");
	if (lua_isnil(L, -1))
		return luaL_error(L, "Can't register searcher: package table does not exist.");
	lua_getfield(L, -1, "loaders");
	if (lua_isnil(L, -1))
		return luaL_error(L, "Can't register searcher: package.loaders table does not exist.");
	int len = (int) lua_objlen(L, -1);
	// With four loaders present f lands in slot 5, so require asks it only after those four have
	// failed.
	lua_pushinteger(L, len + 1);
	lua_pushcfunction(L, f);
	lua_settable(L, -3);
	lua_pop(L, 2);
	return 0;
}

} // vemo
