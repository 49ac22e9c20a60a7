#ifndef VEMO_CORE_PACKAGE_H
#define VEMO_CORE_PACKAGE_H

extern "C" {
#include <lua.h>
}

namespace vemo
{

// Stores f in package.preload under name.
int luax_preload(lua_State *L, lua_CFunction f, const char *name);
// Appends f to package.loaders, after Lua's own searchers.
int luax_register_searcher(lua_State *L, lua_CFunction f);

} // vemo

#endif
