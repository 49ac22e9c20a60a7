/*
 * Binds the filesystem module to Lua and lets require find game code. Each bound function checks
 * its arguments, calls the one physfs::instance and turns the result into Lua values; some
 * failures raise an error, others are returned as false. Work that may throw C++ exceptions runs
 * in lambdas under luax_catchexcept, and the luaL_error calls stand outside those lambdas, because
 * a Lua error can jump past C++ destructors. Both line functions share linesIterator, and load
 * shares loadChunk with the require searcher, which is installed when the module instance is
 * created.
 */
#include "wrap_Filesystem.h"

#include "filesystem/physfs/Filesystem.h"

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace vemo
{
namespace filesystem
{

namespace
{

// For functions a script calls directly. The searcher tests the instance itself instead, since
// without a module it should let require go on to the next searcher.
physfs::Filesystem *checkModule(lua_State *L)
{
	return luax_checkmodule(L, physfs::instance, "filesystem");
}

// Pushes a copy made by the instance; the string is gone before Lua can raise anything.
void pushCopy(lua_State *L, const std::string &s)
{
	lua_pushlstring(L, s.data(), s.size());
}

int pushTextOrNil(lua_State *L, const char *text)
{
	if (text == nullptr)
		lua_pushnil(L);
	else
		lua_pushstring(L, text);
	return 1;
}

// Releases an object on leaving a scope.
struct Releaser
{
	Object *object;
	~Releaser()
	{
		// A null object is skipped; w_lines uses this to hand its file out of the scope.
		if (object != nullptr)
			object->release();
	}
};

} // anonymous namespace

// A bare cast could wrap: 3000000000 would become negative, whereas here it becomes 2147483647.
int clampInt(lua_Integer v)
{
	if (v > INT_MAX)
		return INT_MAX;
	if (v < INT_MIN)
		return INT_MIN;
	return (int) v;
}

int pushReadResult(lua_State *L, FileData *data)
{
	if (data == nullptr)
		return luaL_error(L, "File could not be read.");
	// Lua copies the bytes, so the data can go afterwards; both uses of getSize must come before
	// the release.
	lua_pushlstring(L, (const char *) data->getData(), (size_t) data->getSize());
	lua_pushinteger(L, data->getSize());
	data->release();
	return 2;
}

int w_init(lua_State *L)
{
	const char *path = luaL_checkstring(L, 1);
	luax_catchexcept(L, [&]() { checkModule(L)->init(path); });
	return 0;
}

// Raises an error for an identity with a backslash, a colon or a "." or ".." component, such as
// "../other". No directory is made here: a missing one is created by the first write.
int w_setIdentity(lua_State *L)
{
	const char *identity = luaL_checkstring(L, 1);
	if (!checkModule(L)->setIdentity(identity))
		return luaL_error(L, "Could not set write directory.");
	return 0;
}

// The source can be set once: a second call raises the same error as a path that cannot be
// mounted.
int w_setSource(lua_State *L)
{
	const char *source = luaL_checkstring(L, 1);
	if (!checkModule(L)->setSource(source))
		return luaL_error(L, "Could not set source.");
	return 0;
}

int w_newFile(lua_State *L)
{
	const char *name = luaL_checkstring(L, 1);
	File *file = nullptr;
	luax_catchexcept(L, [&]() { file = checkModule(L)->newFile(name); });
	luax_newtype(L, "File", FILESYSTEM_FILE_T, file, true);
	return 1;
}

int w_getWorkingDirectory(lua_State *L)
{
	pushCopy(L, checkModule(L)->getWorkingDirectory());
	return 1;
}

int w_getUserDirectory(lua_State *L)
{
	return pushTextOrNil(L, checkModule(L)->getUserDirectory());
}

int w_getAppdataDirectory(lua_State *L)
{
	return pushTextOrNil(L, checkModule(L)->getAppdataDirectory());
}

// Gives an empty string, not nil, while there is no save directory.
int w_getSaveDirectory(lua_State *L)
{
	pushCopy(L, checkModule(L)->getSaveDirectory());
	return 1;
}

// False also for the name of a replacement file still being written, even though it is on disk.
int w_exists(lua_State *L)
{
	const char *name = luaL_checkstring(L, 1);
	luax_pushboolean(L, checkModule(L)->exists(name));
	return 1;
}

int w_isDirectory(lua_State *L)
{
	const char *name = luaL_checkstring(L, 1);
	luax_pushboolean(L, checkModule(L)->isDirectory(name));
	return 1;
}

int w_isFile(lua_State *L)
{
	const char *name = luaL_checkstring(L, 1);
	luax_pushboolean(L, checkModule(L)->isFile(name));
	return 1;
}

// With no write directory set yet, this first creates and mounts the save directory. Failure is
// returned as false, not raised.
int w_mkdir(lua_State *L)
{
	const char *name = luaL_checkstring(L, 1);
	luax_pushboolean(L, checkModule(L)->mkdir(name));
	return 1;
}

// An empty name or one of slashes only gives false, as it would mean the save directory itself.
int w_remove(lua_State *L)
{
	const char *name = luaL_checkstring(L, 1);
	luax_pushboolean(L, checkModule(L)->remove(name));
	return 1;
}

int w_read(lua_State *L)
{
	physfs::Filesystem *module = checkModule(L);
	if (!lua_isstring(L, 1))
		return luaL_error(L, "Expected filename.");
	const char *name = lua_tostring(L, 1);
	bool sized = !lua_isnoneornil(L, 2);
	int size = sized ? clampInt(luaL_checkinteger(L, 2)) : 0;

	FileData *data = nullptr;
	luax_catchexcept(L, [&]() {
		File *f = module->newFile(name);
		// Releases the file when the lambda ends, also when getSize or read throws.
		Releaser r = {f};
		if (!sized)
			size = f->getSize();
		data = f->read(size);
	});
	return pushReadResult(L, data);
}

int w_write(lua_State *L)
{
	physfs::Filesystem *module = checkModule(L);
	if (lua_isnoneornil(L, 2))
		return luaL_error(L, "Second argument needed.");
	if (!lua_isstring(L, 1))
		return luaL_error(L, "Expected filename.");
	const char *name = lua_tostring(L, 1);

	const char *bytes = nullptr;
	size_t length = 0;
	// Numbers pass lua_isstring too and are written as text. In both branches bytes points into
	// memory of argument 2, which stays on the stack until the write is over.
	if (lua_isstring(L, 2))
		bytes = lua_tolstring(L, 2, &length);
	else if (luax_istype(L, 2, DATA_T))
	{
		Data *d = luax_totype<Data>(L, 2, "Data", DATA_T);
		bytes = (const char *) d->getData();
		length = (size_t) d->getSize();
	}
	else
		return luaL_error(L, "Expected string or data for argument #2.");

	// Everything is checked before the file is opened: opening for writing empties it.
	lua_Integer size = luaL_optinteger(L, 3, (lua_Integer) length);
	lua_Integer mode = luaL_optinteger(L, 4, File::WRITE);
	if (size < 0)
		return luaL_error(L, "Data could not be written.");
	// A count beyond the data is cut to it: "abc" with 10 writes 3 bytes.
	if ((size_t) size > length)
		size = (lua_Integer) length;
	if (size > INT_MAX)
		return luaL_error(L, "Data could not be written.");

	bool opened = false, written = false;
	luax_catchexcept(L, [&]() {
		// A mode outside the enum leaves opened false and so ends in the "Could not open file."
		// error.
		if (mode < 0 || mode >= File::MODE_MAX_ENUM)
			return;
		File *f = module->newFile(name);
		Releaser r = {f};
		if (!f->open((File::Mode) mode))
			return;
		opened = true;
		written = f->write(bytes, (int) size);
		// The data is in place only once the file is closed.
		written = f->close() && written;
	});
	if (!opened)
		return luaL_error(L, "Could not open file.");
	if (!written)
		return luaL_error(L, "Data could not be written.");
	lua_pushboolean(L, 1);
	return 1;
}

int w_enumerate(lua_State *L)
{
	physfs::Filesystem *module = checkModule(L);
	if (lua_gettop(L) != 1)
		return luaL_error(L, "Function requires a single parameter.");
	// Unlike lua_isstring, this test refuses numbers.
	if (lua_type(L, 1) != LUA_TSTRING)
		return luaL_error(L, "Function requires parameter of type string.");

	std::vector<std::string> names;
	const char *dir = lua_tostring(L, 1);
	luax_catchexcept(L, [&]() { names = module->enumerate(dir); });
	lua_newtable(L);
	int i = 1;
	for (const std::string &n : names)
	{
		lua_pushlstring(L, n.data(), n.size());
		lua_rawseti(L, -2, i++);
	}
	return 1;
}

namespace
{

// Loads the named file of the argument as a chunk, for w_load and the searcher.
int loadChunk(lua_State *L, physfs::Filesystem *module)
{
	luax_assert_argc(L, 1, 1);
	if (!lua_isstring(L, 1))
		return luaL_error(L, "The argument must be a string.");
	const char *name = lua_tostring(L, 1);
	if (!module->exists(name))
		return luaL_error(L, "File %s does not exist.", name);

	FileData *data = nullptr;
	luax_catchexcept(L, [&]() {
		File *f = module->newFile(name);
		Releaser r = {f};
		data = f->read(-1);
	});
	if (data == nullptr)
		return luaL_error(L, "File could not be read.");

	// Compiles the bytes without running them; name becomes the chunk name seen in error messages.
	// The chunk, or the error text, is left on top of the stack, and the bytes are no longer
	// needed.
	int status = luaL_loadbuffer(L, (const char *) data->getData(), (size_t) data->getSize(), name);
	data->release();

	switch (status)
	{
	case LUA_ERRSYNTAX:
		return luaL_error(L, "Syntax error: %s\n", lua_tostring(L, -1));
	case LUA_ERRMEM:
		return luaL_error(L, "Memory allocation error: %s\n", lua_tostring(L, -1));
	default:
		return 1;
	}
}

} // anonymous namespace

int w_load(lua_State *L)
{
	return loadChunk(L, checkModule(L));
}

int w_lines(lua_State *L)
{
	physfs::Filesystem *module = checkModule(L);
	if (!lua_isstring(L, 1))
		return luaL_error(L, "Expected filename.");
	const char *name = lua_tostring(L, 1);

	File *f = nullptr;
	bool opened = false;
	luax_catchexcept(L, [&]() {
		File *file = module->newFile(name);
		Releaser r = {file};
		opened = file->open(File::READ);
		// Open did not throw, so the reference passes to f; until here the Releaser would have
		// dropped it.
		r.object = nullptr;
		f = file;
	});
	if (!opened)
	{
		// No Lua object holds the file yet, so it must be released by hand before the error.
		f->release();
		return luaL_error(L, "Could not open file %s.\n", name);
	}

	// The iterator owns the file: it closes it at the end, and a loop left early leaves
	// it to the collector, which closes it then.
	luax_newtype(L, "File", FILESYSTEM_FILE_T, f, true);
	lua_pushboolean(L, 1);
	if (!f->seek(0))
		return luaL_error(L, "File does not appear to be open.\n");
	lua_pushcclosure(L, linesIterator, 2);
	return 1;
}

// Looks ahead in chunks for the newline, then goes back and reads exactly the line, whose length
// is unknown until then. Each call starts at the file's current position, so a seek by the script
// between calls moves the iteration.
int linesIterator(lua_State *L)
{
	// An owning iterator clears this upvalue at the end, so further calls give nothing instead of
	// using the closed file.
	if (lua_isnil(L, lua_upvalueindex(1)))
		return 0;
	File *file = luax_checktype<File>(L, lua_upvalueindex(1), "File", FILESYSTEM_FILE_T);
	bool owner = lua_toboolean(L, lua_upvalueindex(2)) != 0;
	const int chunkSize = owner ? 8 : 1024;

	// Carries the result out of the lambda, so that the lock is released before an error is
	// raised.
	enum
	{
		LINE,
		END,
		READLINE_FAILED,
		READ_ERROR
	} outcome = END;
	std::string line;

	luax_catchexcept(L, [&]() {
		// One line is one operation on the file: no other thread reads or moves it between.
		std::unique_lock<std::recursive_mutex> hold = file->lock();
		char chunk[1024];
		int start = file->tell();
		int total = 0, found = -1;
		while (!file->eof())
		{
			int pos = file->tell();
			int n = file->read(chunk, chunkSize);
			if (n < 0)
			{
				outcome = READLINE_FAILED;
				return;
			}
			if (n == 0)
				break;
			total += n;
			const char *nl = (const char *) memchr(chunk, '\n', (size_t) n);
			if (nl != nullptr)
			{
				// With "ab\ncd", the first call finds the newline at 2, returns 2 bytes and moves
				// to 3.
				found = pos + (int) (nl - chunk);
				break;
			}
		}
		// A last line without a newline ends at the end of the file: in "ab\ncd" the second call
		// starts at 3, reads 2 bytes and sets found to 5. With nothing read, total is 0 and the
		// iteration ends.
		if (found < 0 && file->eof() && total > 0)
			found = start + total;
		if (found < 0)
			return;

		int len = found - start;
		outcome = READ_ERROR;
		if (len < 0)
			return;
		line.resize((size_t) len);
		file->seek(start);
		if (file->read(&line[0], len) != len)
		{
			// The error that follows leaves this frame without its destructors.
			std::string().swap(line);
			return;
		}
		outcome = LINE;
		// Steps over the newline; after an unterminated last line there is none.
		if (!file->eof())
			file->seek(found + 1);
	});

	if (outcome == READLINE_FAILED)
		return luaL_error(L, "Readline failed!");
	if (outcome == READ_ERROR)
		return luaL_error(L, "Read error.");

	if (outcome == END)
	{
		if (owner)
		{
			file->close();
			// Letting go of the proxy lets the collector release the file.
			lua_pushnil(L);
			lua_replace(L, lua_upvalueindex(1));
		}
		return 0;
	}

	size_t len = line.size();
	// Lines ending in "\r\n" lose the "\r" as well; just one is cut.
	if (len > 0 && line[len - 1] == '\r')
		len--;
	lua_pushlstring(L, line.data(), len);
	return 1;
}

int loader(lua_State *L)
{
	size_t length = 0;
	const char *name = lua_tolstring(L, -1, &length);
	if (name == nullptr)
		return 0;

	// The length must exceed 4, so a name of just ".lua" does not count as suffixed.
	bool suffixed = length > 4 && memcmp(name + length - 4, ".lua", 4) == 0;
	size_t total = suffixed ? length : length + 4;

	luaL_Buffer b;
	luaL_buffinit(L, &b);
	// Dots become slashes except the one of the suffix: "game.player" gives "game/player.lua", and
	// "a.b.lua" gives "a/b.lua".
	for (size_t i = 0; i < length; i++)
		luaL_addchar(&b, (name[i] == '.' && i < total - 4) ? '/' : name[i]);
	if (!suffixed)
		luaL_addlstring(&b, ".lua", 4);
	luaL_pushresult(&b);

	const char *path = lua_tostring(L, -1);
	physfs::Filesystem *module = physfs::instance;
	if (module == nullptr || !module->exists(path))
	{
		// By the convention of require, a searcher that finds nothing returns a string, which is
		// added to the final error message.
		lua_pushfstring(L, "\n\tno file \"%s\" in VEMO game directories.\n", path);
		return 1;
	}

	// loadChunk expects the path as its single argument at index 1. A syntax error in the file is
	// raised from there and ends the require.
	lua_replace(L, 1);
	lua_settop(L, 1);
	return loadChunk(L, module);
}

int w_newFileData(lua_State *L)
{
	if (!lua_isstring(L, 1) || !lua_isstring(L, 2))
		return luaL_error(L, "String expected.");
	size_t length = 0;
	const char *contents = lua_tolstring(L, 1, &length);
	const char *name = lua_tostring(L, 2);
	// The length is passed on as an int, so a longer string is refused rather than truncated.
	if (length > (size_t) INT_MAX)
		return luaL_error(L, "String expected.");
	FileData *data = nullptr;
	luax_catchexcept(L, [&]() { data = checkModule(L)->newFileData(contents, (int) length, name); });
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
	// Slot 2 follows package.preload; an empty list gets slot 1 instead.
	int at = n < 1 ? n + 1 : 2;
	// Goes from the top down so that no entry is overwritten before it has moved: with 4 loaders,
	// 4 goes to 5, 3 to 4 and 2 to 3, which frees slot 2.
	for (int i = n; i >= at; i--)
	{
		lua_rawgeti(L, -1, i);
		lua_rawseti(L, -2, i + 1);
	}
	lua_pushcfunction(L, loader);
	lua_rawseti(L, -2, at);
	lua_pop(L, 2);
}

} // anonymous namespace

} // filesystem
} // vemo

// Lua derives this name from require "vemo.filesystem", so it needs C linkage and must keep its
// spelling.
extern "C" int luaopen_vemo_filesystem(lua_State *L)
{
	using namespace vemo;
	using namespace vemo::filesystem;

	bool created = luax_moduleinstance(L, physfs::instance, [] { return new physfs::Filesystem(); });

	luax_register_module(L, WrappedModule(physfs::instance, "filesystem", MODULE_FILESYSTEM_T, functions, typeOpeners));

	// Inserting the searcher again on a later opening would make require search the game files
	// twice.
	if (created)
		insertSearcher(L);
	return 0;
}
