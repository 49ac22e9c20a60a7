/*
 * Builds and drives the Lua state of a benchmark: newState loads the modules, run defines a
 * chunk's globals, and call invokes one of them by name. A failed require, chunk or call prints
 * its message and exits with status 1.
 */
#include "harness.h"

#include "boot/openers.h"

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

#include <cstdio>
#include <cstdlib>

namespace bench
{

lua_State *newState(const char *const *modules)
{
	// The 0 keeps a driver already set in the environment.
	setenv("SDL_VIDEODRIVER", "dummy", 0);
	lua_State *L = luaL_newstate();
	luaL_openlibs(L);
	lua_pushcfunction(L, luaopen_vemo);
	lua_call(L, 0, 0);
	for (const char *const *m = modules; *m; m++)
	{
		lua_getglobal(L, "require");
		lua_pushstring(L, *m);
		if (lua_pcall(L, 1, 0, 0) != 0)
		{
			fprintf(stderr, "%s\n", lua_tostring(L, -1));
			exit(1);
		}
	}
	return L;
}

void run(lua_State *L, const char *code)
{
	if (luaL_loadstring(L, code) != 0 || lua_pcall(L, 0, 0, 0) != 0)
	{
		fprintf(stderr, "%s\n", lua_tostring(L, -1));
		exit(1);
	}
}

void call(lua_State *L, const char *name)
{
	lua_getglobal(L, name);
	if (lua_pcall(L, 0, 0, 0) != 0)
	{
		fprintf(stderr, "%s\n", lua_tostring(L, -1));
		exit(1);
	}
}

} // bench
