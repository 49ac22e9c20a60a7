#ifndef VEMO_CORE_REGISTRATION_H
#define VEMO_CORE_REGISTRATION_H

#include "Module.h"
#include "types.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace vemo
{

// What a module opener hands to luax_register_module.
struct WrappedModule
{
	Module *module = nullptr;
	const char *name = nullptr;
	TypeBits flags;
	const luaL_Reg *functions = nullptr;
	const lua_CFunction *types = nullptr; // null-ended, or null

	WrappedModule() {}
	WrappedModule(Module *module, const char *name, TypeBits flags, const luaL_Reg *functions,
				  const lua_CFunction *types = nullptr)
		: module(module), name(name), flags(flags), functions(functions), types(types)
	{
	}
};

int luax_register_type(lua_State *L, const char *name, const luaL_Reg *list);
int luax_register_module(lua_State *L, const WrappedModule &m);

// Whether this state still holds its own reference to a module's instance. A game can give
// that reference back by calling the module proxy's __gc by hand; another state (a thread)
// may then still keep the instance alive, but only for as long as it likes, so this state
// must not call it any more.
bool luax_holdsmodule(lua_State *L, const char *name, const Object *instance);

} // vemo

#endif
