#include "Proxy.h"

extern "C" {
#include <lauxlib.h>
}

namespace vemo
{

namespace
{

// Marks the metatable on top of the stack as one of ours. The registry itself is the set
// of our metatables, keyed by the tables: every type check asks it, and one look-up by a
// table (hashed by its address) is all a check then costs, with no string to hash and
// intern. No other registry key is a table, and scripts cannot reach the registry.
void markproxymetatable(lua_State *L)
{
	lua_pushvalue(L, -1);
	lua_pushboolean(L, 1);
	lua_rawset(L, LUA_REGISTRYINDEX);
}

} // anonymous namespace

void pushmetatable(lua_State *L, const char *name)
{
	if (luaL_newmetatable(L, name) != 0)
		markproxymetatable(L);
}

void luax_newtype(lua_State *L, const char *name, TypeBits flags, void *object, bool own)
{
	UserdataProxy *u = (UserdataProxy *) lua_newuserdata(L, sizeof(UserdataProxy));
	u->flags = flags;
	u->data = (Object *) object;
	u->own = own;
	pushmetatable(L, name);
	lua_setmetatable(L, -2);
}

UserdataProxy *luax_toproxy(lua_State *L, int idx)
{
	if (lua_type(L, idx) != LUA_TUSERDATA || lua_objlen(L, idx) != sizeof(UserdataProxy))
		return nullptr;
	if (!lua_getmetatable(L, idx))
		return nullptr;
	// Replaces the metatable by whether it is one of ours.
	lua_rawget(L, LUA_REGISTRYINDEX);
	bool ours = lua_toboolean(L, -1) != 0;
	lua_pop(L, 1);
	return ours ? (UserdataProxy *) lua_touserdata(L, idx) : nullptr;
}

} // vemo
