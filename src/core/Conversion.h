#ifndef VEMO_CORE_CONVERSION_H
#define VEMO_CORE_CONVERSION_H

extern "C" {
#include <lua.h>
}

namespace vemo
{

// Calls of other modules' Lua functions, to convert an argument (a file name into a File).
int luax_getfunction(lua_State *L, const char *module, const char *function);
int luax_convobj(lua_State *L, int idx, const char *module, const char *function);
int luax_convobj(lua_State *L, int *idx, int n, const char *module, const char *function);
int luax_filetodata(lua_State *L, int idx);
int luax_strtofile(lua_State *L, int idx);

} // vemo

#endif
