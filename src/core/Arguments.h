#ifndef VEMO_CORE_ARGUMENTS_H
#define VEMO_CORE_ARGUMENTS_H

extern "C" {
#include <lua.h>
}

namespace vemo
{

int luax_assert_argc(lua_State *L, int min, int max);
int luax_assert_argc(lua_State *L, int min);
int luax_assert_function(lua_State *L, int idx);
bool luax_toboolean(lua_State *L, int idx);
void luax_pushboolean(lua_State *L, bool b);
bool luax_optboolean(lua_State *L, int idx, bool def);

// One line per stack slot on standard output: its number and its Lua type.
void luax_printstack(lua_State *L);

} // vemo

#endif
