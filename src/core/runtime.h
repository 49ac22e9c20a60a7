#ifndef VEMO_CORE_RUNTIME_H
#define VEMO_CORE_RUNTIME_H

#include "Data.h"
#include "Exception.h"
#include "Module.h"
#include "types.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include <cstdio>
#include <exception>
#include <new>
#include <mutex>

namespace vemo
{

// The payload of every full userdata that stands for a framework object.
struct UserdataProxy
{
	TypeBits flags;
	Object *data;
	bool own;
};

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

// The framework's tables inside the global table vemo.
enum Registry
{
	REGISTRY_GC = 1,
	REGISTRY_MODULES,
};

// --- proxies and type checks -----------------------------------------------------

void luax_newtype(lua_State *L, const char *name, TypeBits flags, void *object, bool own);

// The proxy at idx, or null when the value is not one of ours. Full userdata made by
// other libraries (io files, sockets) are never read as proxies.
UserdataProxy *luax_toproxy(lua_State *L, int idx);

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

Data *luax_checkdata(lua_State *L, int idx);
int w_Data_getPointer(lua_State *L);
int w_Data_getSize(lua_State *L);

// --- registration -----------------------------------------------------------------

int luax_register_type(lua_State *L, const char *name, const luaL_Reg *list);
int luax_register_module(lua_State *L, const WrappedModule &m);
int luax_preload(lua_State *L, lua_CFunction f, const char *name);
int luax_register_searcher(lua_State *L, lua_CFunction f);
int luax_getregistry(lua_State *L, Registry r);

// --- tables created on demand -------------------------------------------------------

int luax_insistglobal(lua_State *L, const char *name);
int luax_insist(lua_State *L, int idx, const char *name);
int luax_insistvemo(lua_State *L, const char *name);

// --- calls of other modules' Lua functions ------------------------------------------

int luax_getfunction(lua_State *L, const char *module, const char *function);
int luax_convobj(lua_State *L, int idx, const char *module, const char *function);
int luax_convobj(lua_State *L, int *idx, int n, const char *module, const char *function);
int luax_filetodata(lua_State *L, int idx);
int luax_strtofile(lua_State *L, int idx);

// --- arguments and booleans ---------------------------------------------------------

int luax_assert_argc(lua_State *L, int min, int max);
int luax_assert_argc(lua_State *L, int min);
int luax_assert_function(lua_State *L, int idx);
bool luax_toboolean(lua_State *L, int idx);
void luax_pushboolean(lua_State *L, bool b);
bool luax_optboolean(lua_State *L, int idx, bool def);

void luax_printstack(lua_State *L);

// --- errors -------------------------------------------------------------------------

// Raises msg as a Lua error, taken as plain text (never as a format).
int luax_error(lua_State *L, const char *msg);

// Runs f; any exception it throws becomes a Lua error with the exception's text.
// The error is raised after the catch block has ended, so no C++ exception state is
// left behind when Lua unwinds with longjmp.
template <typename F>
void luax_catchexcept(lua_State *L, const F &f)
{
	// A plain buffer: nothing with a destructor may be alive when Lua longjmps.
	char msg[1024];
	bool failed = false;
	try
	{
		f();
	}
	catch (const std::bad_alloc &)
	{
		snprintf(msg, sizeof(msg), "Out of memory.");
		failed = true;
	}
	catch (const std::exception &e)
	{
		snprintf(msg, sizeof(msg), "%s", e.what());
		failed = true;
	}
	if (failed)
		luax_error(L, msg);
}

// The garbage-collection mutex, shared by every Lua state (an SDL_mutex).
extern void *_gcmutex;
void luax_gclock();
void luax_gcunlock();

// The lock that guards the creation and destruction of module instances.
std::recursive_mutex &luax_modulemutex();

// The module-opener pattern's first step: retains `instance` when it exists, or makes
// it with `create`. A failed construction becomes a Lua error with its text. Returns
// true when this call created the instance.
template <typename T, typename Create>
bool luax_moduleinstance(lua_State *L, T *&instance, const Create &create)
{
	char msg[1024];
	bool failed = false, created = false;
	{
		// The collection lock first, as a proxy's collection takes it before the instance's
		// destructor takes the module lock: an instance that another state is destroying
		// right now is then either gone or still whole, never taken up half destroyed.
		luax_gclock();
		std::lock_guard<std::recursive_mutex> lock(luax_modulemutex());
		if (instance != nullptr)
			instance->retain();
		else
		{
			try
			{
				instance = create();
				created = true;
			}
			catch (const std::bad_alloc &)
			{
				snprintf(msg, sizeof(msg), "Out of memory.");
				failed = true;
			}
			catch (const std::exception &e)
			{
				snprintf(msg, sizeof(msg), "%s", e.what());
				failed = true;
			}
		}
	}
	luax_gcunlock();
	if (failed)
		luax_error(L, msg);
	return created;
}

// Whether this state still holds its own reference to a module's instance. A game can give
// that reference back by calling the module proxy's __gc by hand; another state (a thread)
// may then still keep the instance alive, but only for as long as it likes, so this state
// must not call it any more.
bool luax_holdsmodule(lua_State *L, const char *name, const Object *instance);

// The module instance a binding calls, or a Lua error when it has been destroyed or this
// state has given its reference back.
template <typename T>
T *luax_checkmodule(lua_State *L, T *instance, const char *name)
{
	if (instance == nullptr || !luax_holdsmodule(L, name, instance))
		luaL_error(L, "The %s module is not loaded.", name);
	return instance;
}

// For a module's destructor: forgets the instance pointer so that a later opener
// makes a new instance instead of using a destroyed one.
template <typename T>
void luax_forgetinstance(T *&instance, T *self)
{
	std::lock_guard<std::recursive_mutex> lock(luax_modulemutex());
	if (instance == self)
		instance = nullptr;
}


} // vemo

#endif
