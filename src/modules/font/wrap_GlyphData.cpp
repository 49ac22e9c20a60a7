/*
 * Registers GlyphData with Lua. Scripts get the bitmap's address and byte count through the Data
 * functions; the metrics are not in the list.
 */
#include "wrap_GlyphData.h"

namespace vemo
{
namespace font
{

GlyphData *luax_checkglyphdata(lua_State *L, int idx)
{
	return luax_checktype<GlyphData>(L, idx, "GlyphData", FONT_GLYPH_DATA_T);
}

static const luaL_Reg functions[] = {
	{"getPointer", w_Data_getPointer},
	{"getSize", w_Data_getSize},
	{nullptr, nullptr},
};

int luaopen_glyphdata(lua_State *L)
{
	return luax_register_type(L, "GlyphData", functions);
}

} // font
} // vemo
