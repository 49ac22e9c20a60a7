/*
 * Registers FontData with Lua, giving it the getPointer and getSize functions written for Data,
 * and checks that an argument is a FontData.
 */
#include "wrap_FontData.h"

namespace vemo
{
namespace font
{

FontData *luax_checkfontdata(lua_State *L, int idx)
{
	return luax_checktype<FontData>(L, idx, "FontData", FONT_FONT_DATA_T);
}

static const luaL_Reg functions[] = {
	{"getPointer", w_Data_getPointer},
	{"getSize", w_Data_getSize},
	{nullptr, nullptr},
};

int luaopen_fontdata(lua_State *L)
{
	return luax_register_type(L, "FontData", functions);
}

} // font
} // vemo
