/*
 * Declares the Data argument check and two Lua C functions built on it.
 */
#ifndef VEMO_CORE_WRAP_DATA_H
#define VEMO_CORE_WRAP_DATA_H

#include "Data.h"

extern "C" {
#include <lua.h>
}

namespace vemo
{

Data *luax_checkdata(lua_State *L, int idx);
int w_Data_getPointer(lua_State *L);
int w_Data_getSize(lua_State *L);

} // vemo

#endif
