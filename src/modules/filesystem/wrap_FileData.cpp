/*
 * Gives Lua scripts the methods of a FileData object: the name and extension are pushed with their
 * lengths, so a zero byte inside would not cut them short.
 */
#include "wrap_Filesystem.h"

namespace vemo
{
namespace filesystem
{

FileData *luax_checkfiledata(lua_State *L, int idx)
{
	return luax_checktype<FileData>(L, idx, "FileData", FILESYSTEM_FILE_DATA_T);
}

int w_FileData_getFilename(lua_State *L)
{
	FileData *data = luax_checkfiledata(L, 1);
	const std::string &name = data->getFilename();
	lua_pushlstring(L, name.data(), name.size());
	return 1;
}

int w_FileData_getExtension(lua_State *L)
{
	FileData *data = luax_checkfiledata(L, 1);
	const std::string &ext = data->getExtension();
	lua_pushlstring(L, ext.data(), ext.size());
	return 1;
}

namespace
{

// The pointer and size come from the wrappers shared by Data objects; only the two name methods
// are FileData's own.
const luaL_Reg methods[] = {
	{"getPointer", w_Data_getPointer},
	{"getSize", w_Data_getSize},
	{"getFilename", w_FileData_getFilename},
	{"getExtension", w_FileData_getExtension},
	{nullptr, nullptr},
};

} // anonymous namespace

int luaopen_filedata(lua_State *L)
{
	return luax_register_type(L, "FileData", methods);
}

} // filesystem
} // vemo
