#ifndef VEMO_CORE_MODULEOPENER_H
#define VEMO_CORE_MODULEOPENER_H

#include "ModuleInstance.h"
#include "Registration.h"

namespace vemo
{

// The shape every module opener shares. T is the module's class, `instance` its one
// process-wide instance shared by every Lua state, `name` its name in Lua.
template <typename T, T *&instance, const char *name>
struct ModuleOpener
{
	// The instance a binding calls, or the Lua error "The <name> module is not loaded.".
	static T *loaded(lua_State *L) { return luax_checkmodule(L, instance, name); }

	// Retains the instance, or makes it as an Impl, and registers it as vemo[name].
	template <typename Impl = T>
	static int open(lua_State *L, const luaL_Reg *functions, const lua_CFunction *types = nullptr,
					TypeBits flags = MODULE_T)
	{
		luax_moduleinstance(L, instance, [] { return new Impl(); });
		luax_register_module(L, WrappedModule(instance, name, flags, functions, types));
		return 0;
	}
};

} // vemo

#endif
