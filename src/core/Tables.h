#ifndef VEMO_CORE_TABLES_H
#define VEMO_CORE_TABLES_H

extern "C" {
#include <lua.h>
}

namespace vemo
{

// The framework's tables inside the global table vemo.
enum Registry
{
	REGISTRY_GC = 1,
	REGISTRY_MODULES,
};

// Each pushes one table, creating it where it is missing.
int luax_getregistry(lua_State *L, Registry r);
int luax_insistglobal(lua_State *L, const char *name);
int luax_insist(lua_State *L, int idx, const char *name);
int luax_insistvemo(lua_State *L, const char *name);

} // vemo

#endif
