#ifndef VEMO_CORE_MODULEINSTANCE_H
#define VEMO_CORE_MODULEINSTANCE_H

#include "Errors.h"
#include "GcLock.h"
#include "Registration.h"

extern "C" {
#include <lauxlib.h>
}

#include <mutex>

namespace vemo
{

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
			failed = catchMessage([&] { instance = create(); }, msg);
			created = !failed;
		}
	}
	luax_gcunlock();
	if (failed)
		luax_error(L, msg);
	return created;
}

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
