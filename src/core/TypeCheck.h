#ifndef VEMO_CORE_TYPECHECK_H
#define VEMO_CORE_TYPECHECK_H

#include "Proxy.h"

extern "C" {
#include <lauxlib.h>
}

namespace vemo
{

bool luax_istype(lua_State *L, int idx, TypeBits type);

// Raises the framework's message for a value that is not a proxy of the wanted type.
int luax_typeerror(lua_State *L, int idx, const char *name);

template <typename T>
T *luax_checktype(lua_State *L, int idx, const char *name, TypeBits type)
{
	UserdataProxy *u = luax_toproxy(L, idx);
	if (u == nullptr || !u->flags.contains(type))
	{
		luax_typeerror(L, idx, name);
		return nullptr; // not reached: the error does not return
	}
	// A proxy whose object is gone (destroyed, or its __gc called by hand) holds nothing.
	if (u->data == nullptr)
		luaL_error(L, "Attempt to use a destroyed %s.", name);
	return (T *) u->data;
}

template <typename T>
T *luax_totype(lua_State *L, int idx, const char * /*name*/, TypeBits /*type*/)
{
	return (T *) ((UserdataProxy *) lua_touserdata(L, idx))->data;
}

Type luax_type(lua_State *L, int idx);

} // vemo

#endif
