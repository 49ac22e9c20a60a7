/*
 * Gives Lua the functions that make threads, look one up by name and list them. The bindings fetch
 * the shared instance through checkModule and make their ThreadModule calls inside
 * luax_catchexcept, which turns a C++ exception into a Lua error. A Thread comes back with a
 * reference that luax_pushthread hands on to its Lua proxy. The opener has to run first: it makes
 * the instance and, when it was the one to create it, stores the main thread's proxy in
 * vemo._curthread, which getThread returns when called without a name.
 */
#include "wrap_Thread.h"

#include "sdl/ThreadModule.h"

#include "boot/openers.h"

namespace vemo
{
namespace thread
{
namespace sdl
{

ThreadModule *instance = nullptr;

namespace
{

ThreadModule *checkModule(lua_State *L)
{
	return luax_checkmodule(L, instance, "thread");
}

// Pushes an owning proxy of t, whose reference the caller hands over, or nil without one.
int pushThreadOrNil(lua_State *L, Thread *t)
{
	if (t == nullptr)
		lua_pushnil(L);
	else
		luax_pushthread(L, t);
	return 1;
}

} // anonymous namespace

int w_newThread(lua_State *L)
{
	ThreadModule *module = checkModule(L);
	size_t len;
	const char *name = luaL_checklstring(L, 1, &len);

	Thread *t = nullptr;
	// lua_isstring is also true for numbers, so a number here is taken as a file name.
	if (lua_isstring(L, 2))
	{
		// A file name: the code is the file's contents.
		luax_convobj(L, 2, "filesystem", "read");
		if (lua_isstring(L, 2))
		{
			size_t size;
			const char *text = lua_tolstring(L, 2, &size);
			luax_catchexcept(L, [&]() {
				MemoryData code((void *) text, (int) size);
				t = module->newThread(std::string(name, len), &code);
			});
		}
	}
	// Reached with a Data from the caller, or when the read above left something other than a
	// string in slot 2.
	if (t == nullptr && !lua_isstring(L, 2))
	{
		Data *code = luax_checkdata(L, 2);
		luax_catchexcept(L, [&]() { t = module->newThread(std::string(name, len), code); });
	}
	return pushThreadOrNil(L, t);
}

int w_getThread(lua_State *L)
{
	ThreadModule *module = checkModule(L);
	if (lua_isnoneornil(L, 1))
	{
		lua_getglobal(L, "vemo");
		if (lua_istable(L, -1))
			lua_getfield(L, -1, "_curthread");
		else
			lua_pushnil(L);
		return 1;
	}

	size_t len;
	const char *name = luaL_checklstring(L, 1, &len);
	Thread *t = nullptr;
	luax_catchexcept(L, [&]() { t = module->retainThread(std::string(name, len)); });
	return pushThreadOrNil(L, t);
}

int w_getThreads(lua_State *L)
{
	ThreadModule *module = checkModule(L);
	lua_newtable(L);
	Thread **list = nullptr;
	int n = 0;
	luax_catchexcept(L, [&]() {
		std::vector<Thread *> all = module->retainThreads();
		list = new Thread *[all.size()];
		for (Thread *t : all)
			list[n++] = t;
	});
	for (int i = 0; i < n; i++)
	{
		// The name may live inside the Thread, so Lua gets its copy before luax_pushthread gives
		// the reference away.
		const std::string &name = list[i]->getName();
		lua_pushlstring(L, name.data(), name.size());
		luax_pushthread(L, list[i]);
		lua_rawset(L, -3);
	}
	delete[] list;
	return 1;
}

} // sdl
} // thread
} // vemo

using namespace vemo;
using namespace vemo::thread::sdl;

extern "C" int luaopen_vemo_thread(lua_State *L)
{
	static const luaL_Reg functions[] = {
		{"newThread", w_newThread},
		{"getThread", w_getThread},
		{"getThreads", w_getThreads},
		{nullptr, nullptr},
	};
	static const lua_CFunction types[] = {
		luaopen_thread,
		nullptr,
	};

	bool created = luax_moduleinstance(L, instance, [] { return new ThreadModule(); });
	if (created)
	{
		// The state that makes the module is the main one: its own thread is "main".
		Thread *main = instance->retainThread("main");
		luax_insistglobal(L, "vemo");
		luax_pushthread(L, main);
		lua_setfield(L, -2, "_curthread");
		lua_pop(L, 1);
	}

	luax_register_module(L, WrappedModule(instance, "thread", MODULE_T, functions, types));
	return 0;
}
