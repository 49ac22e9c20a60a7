/*
 * Fetches a named table, creating it when the name holds anything but a table, and leaves just
 * that table on the stack.
 */
#include "Tables.h"

extern "C" {
#include <lauxlib.h>
}

namespace vemo
{

int luax_getregistry(lua_State *L, Registry r)
{
	switch (r)
	{
	case REGISTRY_GC:
		return luax_insistvemo(L, "_gc");
	case REGISTRY_MODULES:
		return luax_insistvemo(L, "_modules");
	default:
		return luaL_error(L, "Attempted to use invalid registry.");
	}
}

int luax_insistglobal(lua_State *L, const char *name)
{
	lua_getglobal(L, name);
	if (!lua_istable(L, -1))
	{
		lua_pop(L, 1);
		lua_newtable(L);
		// Setting the global pops one copy; the other remains as the result.
		lua_pushvalue(L, -1);
		lua_setglobal(L, name);
	}
	return 1;
}

int luax_insist(lua_State *L, int idx, const char *name)
{
	// Pushes below would shift a relative index, so with three values on the stack -1 becomes 3;
	// pseudo-indices such as the registry's stay unchanged.
	if (idx < 0 && idx > LUA_REGISTRYINDEX)
		idx += lua_gettop(L) + 1;
	lua_getfield(L, idx, name);
	if (!lua_istable(L, -1))
	{
		lua_pop(L, 1);
		lua_newtable(L);
		lua_pushvalue(L, -1);
		lua_setfield(L, idx, name);
	}
	return 1;
}

int luax_insistvemo(lua_State *L, const char *name)
{
	luax_insistglobal(L, "vemo");
	luax_insist(L, -1, name);
	// Drops vemo from beneath the table found in it.
	lua_replace(L, -2);
	return 1;
}

} // vemo
