/*
 * Checks Lua userdata against TypeBits, raises mismatch errors and turns type names into Type
 * values.
 */
#include "TypeCheck.h"

namespace vemo
{

// False, never an error, also for a proxy whose data is null.
bool luax_istype(lua_State *L, int idx, TypeBits type)
{
	UserdataProxy *u = luax_toproxy(L, idx);
	return u != nullptr && u->data != nullptr && u->flags.contains(type);
}

int luax_typeerror(lua_State *L, int idx, const char *name)
{
	if (lua_type(L, idx) != LUA_TUSERDATA)
		return luaL_error(L, "Incorrect parameter type: expected userdata.");
	return luaL_error(L, "Incorrect parameter type: expected %s", name);
}

Type luax_type(lua_State *L, int idx)
{
	Type t = INVALID_ID;
	types.find(luaL_checkstring(L, idx), t);
	return t;
}

} // vemo
