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
	Data *t = luax_checkdata(L, 1);
	lua_pushlightuserdata(L, t->getData());
	return 1;
}

int w_Data_getSize(lua_State *L)
{
	Data *t = luax_checkdata(L, 1);
	lua_pushinteger(L, t->getSize());
	return 1;
}

} // vemo
