#include "embedded.h"
#include "openers.h"

#include "core/runtime.h"
#include "core/version.h"

#include <cstdio>
#include <cstring>

extern "C" {
#include <lualib.h>
}

VEMO_EMBEDDED(boot_lua)

int main(int argc, char **argv)
{
	if (argc >= 2 && strcmp(argv[1], "--version") == 0)
	{
		printf("VEMO %s (%s)\n", vemo::VERSION_STR, vemo::VERSION_CODENAME);
		return 0;
	}

	lua_State *L = luaL_newstate();
	luaL_openlibs(L);

	vemo::luax_preload(L, luaopen_vemo, "vemo");
	lua_pushcfunction(L, luaopen_vemo);
	lua_call(L, 0, 0);

	lua_newtable(L);
	if (argc > 0)
	{
		lua_pushstring(L, argv[0]);
		lua_rawseti(L, -2, -2);
	}
	lua_pushstring(L, "embedded boot.lua");
	lua_rawseti(L, -2, -1);
	for (int i = 1; i < argc; i++)
	{
		lua_pushstring(L, argv[i]);
		lua_rawseti(L, -2, i);
	}
	lua_setglobal(L, "arg");

	lua_getglobal(L, "vemo");
	lua_pushboolean(L, 1);
	lua_setfield(L, -2, "_exe");
	lua_pop(L, 1);

	// The boot script guards its own phases, but a game can still break those guards (by
	// replacing the globals the script calls after the game has run). An error that gets out
	// must not end the process through Lua's panic, which would skip closing the state.
	const char *boot = (const char *) vemo::embedded::boot_lua;
	if (luaL_loadbuffer(L, boot, vemo::embedded::boot_lua_size, "boot.lua") == 0 &&
		lua_pcall(L, 0, 0, 0) != 0)
	{
		const char *msg = lua_tostring(L, -1);
		fprintf(stderr, "Error: %s\n", msg != nullptr ? msg : "(error object is not a string)");
		lua_pop(L, 1);
	}

	lua_close(L);
	return 0;
}
