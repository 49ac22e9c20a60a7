#include "wrap_Filesystem.h"

#include "filesystem/physfs/Filesystem.h"

#include <climits>
#include <string>

namespace vemo
{
namespace filesystem
{

namespace
{

physfs::Filesystem *fs(lua_State *L)
{
	return luax_checkmodule(L, physfs::instance, "filesystem");
}

// Pushes a copy made by the instance; the string is gone before Lua can raise anything.
void pushcopy(lua_State *L, const std::string &s)
{
	lua_pushlstring(L, s.data(), s.size());
}

} // anonymous namespace

int w_init(lua_State *L)
{
	const char *path = luaL_checkstring(L, 1);
	luax_catchexcept(L, [&]() { fs(L)->init(path); });
	return 0;
}

int w_setIdentity(lua_State *L)
{
	const char *identity = luaL_checkstring(L, 1);
	if (!fs(L)->setIdentity(identity))
		return luaL_error(L, "Could not set write directory.");
	return 0;
}

int w_setSource(lua_State *L)
{
	const char *source = luaL_checkstring(L, 1);
	if (!fs(L)->setSource(source))
		return luaL_error(L, "Could not set source.");
	return 0;
}

int w_newFile(lua_State *L)
{
	const char *name = luaL_checkstring(L, 1);
	File *file = nullptr;
	luax_catchexcept(L, [&]() { file = fs(L)->newFile(name); });
	luax_newtype(L, "File", FILESYSTEM_FILE_T, file, true);
	return 1;
}

int w_getWorkingDirectory(lua_State *L)
{
	pushcopy(L, fs(L)->getWorkingDirectory());
	return 1;
}

int w_getUserDirectory(lua_State *L)
{
	const char *dir = fs(L)->getUserDirectory();
	if (dir == nullptr)
		lua_pushnil(L);
	else
		lua_pushstring(L, dir);
	return 1;
}

int w_getAppdataDirectory(lua_State *L)
{
	const char *dir = fs(L)->getAppdataDirectory();
	if (dir == nullptr)
		lua_pushnil(L);
	else
		lua_pushstring(L, dir);
	return 1;
}

int w_getSaveDirectory(lua_State *L)
{
	pushcopy(L, fs(L)->getSaveDirectory());
	return 1;
}

int w_exists(lua_State *L)
{
	const char *name = luaL_checkstring(L, 1);
	luax_pushboolean(L, fs(L)->exists(name));
	return 1;
}

int w_isDirectory(lua_State *L)
{
	const char *name = luaL_checkstring(L, 1);
	luax_pushboolean(L, fs(L)->isDirectory(name));
	return 1;
}

int w_isFile(lua_State *L)
{
	const char *name = luaL_checkstring(L, 1);
	luax_pushboolean(L, fs(L)->isFile(name));
	return 1;
}

int w_mkdir(lua_State *L)
{
	const char *name = luaL_checkstring(L, 1);
	luax_pushboolean(L, fs(L)->mkdir(name));
	return 1;
}

int w_remove(lua_State *L)
{
	const char *name = luaL_checkstring(L, 1);
	luax_pushboolean(L, fs(L)->remove(name));
	return 1;
}

int w_read(lua_State *L)
{
	return fs(L)->read(L);
}

int w_write(lua_State *L)
{
	return fs(L)->write(L);
}

int w_enumerate(lua_State *L)
{
	return fs(L)->enumerate(L);
}

int w_lines(lua_State *L)
{
	return fs(L)->lines(L);
}

int w_load(lua_State *L)
{
	return fs(L)->load(L);
}

int w_newFileData(lua_State *L)
{
	if (!lua_isstring(L, 1) || !lua_isstring(L, 2))
		return luaL_error(L, "String expected.");
	size_t length = 0;
	const char *contents = lua_tolstring(L, 1, &length);
	const char *name = lua_tostring(L, 2);
	if (length > (size_t) INT_MAX)
		return luaL_error(L, "String expected.");
	FileData *data = nullptr;
	luax_catchexcept(L, [&]() { data = fs(L)->newFileData(contents, (int) length, name); });
	luax_newtype(L, "FileData", FILESYSTEM_FILE_DATA_T, data, true);
	return 1;
}

namespace
{

const luaL_Reg functions[] = {
	{"init", w_init},
	{"setIdentity", w_setIdentity},
	{"setSource", w_setSource},
	{"newFile", w_newFile},
	{"getWorkingDirectory", w_getWorkingDirectory},
	{"getUserDirectory", w_getUserDirectory},
	{"getAppdataDirectory", w_getAppdataDirectory},
	{"getSaveDirectory", w_getSaveDirectory},
	{"exists", w_exists},
	{"isDirectory", w_isDirectory},
	{"isFile", w_isFile},
	{"mkdir", w_mkdir},
	{"remove", w_remove},
	{"read", w_read},
	{"write", w_write},
	{"enumerate", w_enumerate},
	{"lines", w_lines},
	{"load", w_load},
	{"newFileData", w_newFileData},
	{nullptr, nullptr},
};

const lua_CFunction typeOpeners[] = {
	luaopen_file,
	luaopen_filedata,
	nullptr,
};

// Game code is looked for right after package.preload: Lua's own path searchers would
// otherwise find conf.lua, main.lua and game modules in the working directory first.
void insertSearcher(lua_State *L)
{
	lua_getglobal(L, "package");
	if (lua_isnil(L, -1))
	{
		luaL_error(L, "Can't register searcher: package table does not exist.");
		return;
	}
	lua_getfield(L, -1, "loaders");
	if (lua_isnil(L, -1))
	{
		luaL_error(L, "Can't register searcher: package.loaders table does not exist.");
		return;
	}
	int n = (int) lua_objlen(L, -1);
	int at = n < 1 ? n + 1 : 2;
	for (int i = n; i >= at; i--)
	{
		lua_rawgeti(L, -1, i);
		lua_rawseti(L, -2, i + 1);
	}
	lua_pushcfunction(L, physfs::loader);
	lua_rawseti(L, -2, at);
	lua_pop(L, 2);
}

} // anonymous namespace

} // filesystem
} // vemo

extern "C" int luaopen_vemo_filesystem(lua_State *L)
{
	using namespace vemo;
	using namespace vemo::filesystem;

	bool created = luax_moduleinstance(L, physfs::instance, [] { return new physfs::Filesystem(); });

	luax_register_module(L, WrappedModule(physfs::instance, "filesystem", MODULE_FILESYSTEM_T, functions, typeOpeners));

	if (created)
		insertSearcher(L);
	return 0;
}
