/*
 * Gives Lua a Data's address and size after a type check.
 */
#include "wrap_Data.h"
#include "TypeCheck.h"

namespace vemo
{

Data *luax_checkdata(lua_State *L, int idx)
{
	return luax_checktype<Data>(L, idx, "Data", DATA_T);
}

int w_Data_getPointer(lua_State *L)
{
	Data *data = luax_checkdata(L, 1);
	// A light userdata does not keep the Data alive.
	lua_pushlightuserdata(L, data->getData());
	return 1;
}

int w_Data_getSize(lua_State *L)
{
	Data *data = luax_checkdata(L, 1);
	lua_pushinteger(L, data->getSize());
	return 1;
}

} // vemo
