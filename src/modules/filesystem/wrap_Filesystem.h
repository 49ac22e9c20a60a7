#ifndef VEMO_FILESYSTEM_WRAP_FILESYSTEM_H
#define VEMO_FILESYSTEM_WRAP_FILESYSTEM_H

#include "core/runtime.h"
#include "filesystem/File.h"
#include "filesystem/FileData.h"

namespace vemo
{
namespace filesystem
{

File *luax_checkfile(lua_State *L, int idx);
FileData *luax_checkfiledata(lua_State *L, int idx);

// Pushes what a read gave, the bytes and their count, and releases it; a Lua error when
// nothing could be read.
int pushReadResult(lua_State *L, FileData *data);
// A Lua integer cut to the range of int.
int clampInt(lua_Integer v);

// The iterator behind both line functions; upvalues: the File, and whether the iterator
// owns it (closes it at the end, reads in small chunks).
int linesIterator(lua_State *L);
// The require searcher for game code.
int loader(lua_State *L);

int luaopen_file(lua_State *L);
int luaopen_filedata(lua_State *L);

} // filesystem
} // vemo

extern "C" int luaopen_vemo_filesystem(lua_State *L);

#endif
