#include "openers.h"
#include "resources.h"

#include "core/runtime.h"
#include "core/version.h"
#include "luasocket/luasocket.h"

namespace
{

// What luaopen_vemo stores in package.preload: a module's name for require, and its opener.
struct PreloadEntry
{
	const char *name;
	lua_CFunction opener;
};

const PreloadEntry moduleOpeners[] = {
	{"vemo.audio", luaopen_vemo_audio},
	{"vemo.event", luaopen_vemo_event},
	{"vemo.filesystem", luaopen_vemo_filesystem},
	{"vemo.font", luaopen_vemo_font},
	{"vemo.graphics", luaopen_vemo_graphics},
	{"vemo.image", luaopen_vemo_image},
	{"vemo.joystick", luaopen_vemo_joystick},
	{"vemo.keyboard", luaopen_vemo_keyboard},
	{"vemo.mouse", luaopen_vemo_mouse},
	{"vemo.physics", luaopen_vemo_physics},
	{"vemo.timer", luaopen_vemo_timer},
	{"vemo.thread", luaopen_vemo_thread},
	{nullptr, nullptr},
};

} // anonymous namespace

extern "C" int luaopen_vemo(lua_State *L)
{
	using namespace vemo;

	luax_insistglobal(L, "vemo");

	lua_pushinteger(L, VERSION);
	lua_setfield(L, -2, "_version");
	lua_pushstring(L, VERSION_STR);
	lua_setfield(L, -2, "_version_string");
	lua_pushstring(L, VERSION_CODENAME);
	lua_setfield(L, -2, "_version_codename");

	lua_newtable(L);
	for (int i = 0; VERSION_COMPATIBILITY[i] != 0; i++)
	{
		lua_pushinteger(L, VERSION_COMPATIBILITY[i]);
		lua_rawseti(L, -2, i + 1);
	}
	lua_setfield(L, -2, "_version_compat");

	// The resource proxies carry no __gc, so their objects are made once for the process
	// and shared by every state instead of being made (and lost) at each opening.
	static MemoryData **resourceData = [] {
		int n = 0;
		while (resources[n].name != nullptr)
			n++;
		MemoryData **o = new MemoryData *[n];
		for (int i = 0; i < n; i++)
			o[i] = new MemoryData(const_cast<void *>(resources[i].data), resources[i].size);
		return o;
	}();
	for (int i = 0; resources[i].name != nullptr; i++)
	{
		luax_newtype(L, "Data", DATA_T, resourceData[i], false);
		lua_setfield(L, -2, resources[i].name);
	}

	lua_pop(L, 1);

	for (const PreloadEntry *m = moduleOpeners; m->name != nullptr; m++)
		luax_preload(L, m->opener, m->name);

	vemo::luasocket::__open(L);
	return 0;
}
