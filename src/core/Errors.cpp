/*
 * Raises text as a Lua error; Lua copies msg, so the caller's buffer may vanish in the unwinding.
 */
#include "Errors.h"

namespace vemo
{

int luax_error(lua_State *L, const char *msg)
{
	lua_pushstring(L, msg);
	return lua_error(L);
}

} // vemo
