/*
 * Gives Lua scripts the methods of a File object. Each method checks that its first argument is a
 * File, brings numbers into the range of int and passes them on. Bad arguments and writing to a
 * closed file raise Lua errors, while a failed open, close or seek comes back as false. The line
 * iterator works on the same File as the other methods, so they share one read position.
 */
#include "wrap_Filesystem.h"

#include <climits>

namespace vemo
{
namespace filesystem
{

File *luax_checkfile(lua_State *L, int idx)
{
	return luax_checktype<File>(L, idx, "File", FILESYSTEM_FILE_T);
}

int w_File_getSize(lua_State *L)
{
	File *file = luax_checkfile(L, 1);
	int size = 0;
	luax_catchexcept(L, [&]() { size = file->getSize(); });
	lua_pushinteger(L, size);
	return 1;
}

int w_File_open(lua_State *L)
{
	File *file = luax_checkfile(L, 1);
	const char *name = luaL_checkstring(L, 2);
	File::Mode mode;
	if (!File::getConstant(name, mode))
		return luaL_error(L, "Incorrect file open mode: %s", name);
	bool ok = false;
	luax_catchexcept(L, [&]() { ok = file->open(mode); });
	luax_pushboolean(L, ok);
	return 1;
}

// For a written file the result counts: the data is in place only once closing has succeeded.
int w_File_close(lua_State *L)
{
	File *file = luax_checkfile(L, 1);
	luax_pushboolean(L, file->close());
	return 1;
}

int w_File_read(lua_State *L)
{
	File *file = luax_checkfile(L, 1);
	bool sized = !lua_isnoneornil(L, 2);
	int size = sized ? clampInt(luaL_checkinteger(L, 2)) : 0;

	FileData *data = nullptr;
	luax_catchexcept(L, [&]() {
		// The size and the read see the same file.
		std::unique_lock<std::recursive_mutex> hold = file->lock();
		if (!sized)
			size = file->getSize();
		data = file->read(size);
	});
	return pushReadResult(L, data);
}

int w_File_write(lua_State *L)
{
	File *file = luax_checkfile(L, 1);
	if (file->getMode() == File::CLOSED)
		return luaL_error(L, "File is not open.");

	bool ok = false;
	// lua_isstring also accepts numbers, so write(12) writes the text "12".
	if (lua_isstring(L, 2))
	{
		size_t length = 0;
		const char *bytes = lua_tolstring(L, 2, &length);
		lua_Integer size = luaL_optinteger(L, 3, (lua_Integer) length);
		// Never past the end of the string.
		if (size > (lua_Integer) length)
			size = (lua_Integer) length;
		// The cast to int would turn an oversized count into another, plausible one: 4294967301
		// would become 5.
		if (size > INT_MAX || size < INT_MIN)
			size = -1;
		luax_catchexcept(L, [&]() { ok = file->write(bytes, (int) size); });
	}
	else if (luax_istype(L, 2, DATA_T))
	{
		Data *data = luax_totype<Data>(L, 2, "Data", DATA_T);
		int size = clampInt(luaL_optinteger(L, 3, data->getSize()));
		luax_catchexcept(L, [&]() { ok = file->write(data, size); });
	}
	else
		return luaL_error(L, "String or data expected.");

	luax_pushboolean(L, ok);
	return 1;
}

int w_File_eof(lua_State *L)
{
	File *file = luax_checkfile(L, 1);
	luax_pushboolean(L, file->eof());
	return 1;
}

int w_File_tell(lua_State *L)
{
	File *file = luax_checkfile(L, 1);
	lua_pushinteger(L, file->tell());
	return 1;
}

// An offset outside 0 to INT_MAX gives false before the file is touched; unlike a read count, it
// is not clamped.
int w_File_seek(lua_State *L)
{
	File *file = luax_checkfile(L, 1);
	lua_Integer pos = luaL_checkinteger(L, 2);
	luax_pushboolean(L, pos >= 0 && pos <= INT_MAX && file->seek((int) pos));
	return 1;
}

int w_File_lines(lua_State *L)
{
	if (!luax_istype(L, 1, FILESYSTEM_FILE_T))
		return luaL_error(L, "Expected file handle.");
	File *file = luax_totype<File>(L, 1, "File", FILESYSTEM_FILE_T);
	// The two upvalues of linesIterator: the File, which the closure thereby keeps from being
	// collected, and false for "not the owner", so the file stays open after the last line.
	lua_pushvalue(L, 1);
	lua_pushboolean(L, 0);
	if (!file->seek(0))
		return luaL_error(L, "File does not appear to be open.\n");
	lua_pushcclosure(L, linesIterator, 2);
	return 1;
}

namespace
{

// The null pair ends the list; new methods go before it.
const luaL_Reg methods[] = {
	{"getSize", w_File_getSize},
	{"open", w_File_open},
	{"close", w_File_close},
	{"read", w_File_read},
	{"write", w_File_write},
	{"eof", w_File_eof},
	{"tell", w_File_tell},
	{"seek", w_File_seek},
	{"lines", w_File_lines},
	{nullptr, nullptr},
};

} // anonymous namespace

int luaopen_file(lua_State *L)
{
	return luax_register_type(L, "File", methods);
}

} // filesystem
} // vemo
