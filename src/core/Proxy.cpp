#include "Proxy.h"

extern "C" {
#include <lauxlib.h>
}

namespace vemo
{

namespace
{

// The address that marks our metatables: a script cannot make it, only copy it from ours.
char proxyMark;

// Marks the metatable on top of the stack as one of ours by giving it a metatable of its own
// whose first element is the mark: what else the registry holds does not count, and an array
// slot is read without hashing. Behind the mark stands the size test of luax_toproxy.
void markProxyMetatable(lua_State *L)
{
	lua_createtable(L, 1, 0);
	lua_pushlightuserdata(L, &proxyMark);
	lua_rawseti(L, -2, 1);
	lua_setmetatable(L, -2);
}

} // anonymous namespace

void pushProxyMetatable(lua_State *L, const char *name)
{
	if (luaL_newmetatable(L, name) != 0)
		markProxyMetatable(L);
}

void luax_newtype(lua_State *L, const char *name, TypeBits flags, void *object, bool own)
{
	UserdataProxy *u = (UserdataProxy *) lua_newuserdata(L, sizeof(UserdataProxy));
	u->flags = flags;
	u->data = (Object *) object;
	u->own = own;
	pushProxyMetatable(L, name);
	lua_setmetatable(L, -2);
}

UserdataProxy *luax_toproxy(lua_State *L, int idx)
{
	if (lua_type(L, idx) != LUA_TUSERDATA || lua_objlen(L, idx) != sizeof(UserdataProxy))
		return nullptr;
	if (!lua_getmetatable(L, idx))
		return nullptr;
	bool marked = false;
	if (lua_getmetatable(L, -1))
	{
		lua_rawgeti(L, -1, 1);
		marked = lua_touserdata(L, -1) == &proxyMark;
		lua_pop(L, 2);
	}
	lua_pop(L, 1);
	return marked ? (UserdataProxy *) lua_touserdata(L, idx) : nullptr;
}

} // vemo
