/*
 * Registers Rasterizer with Lua and checks arguments of that type.
 */
#include "wrap_Rasterizer.h"

namespace vemo
{
namespace font
{

Rasterizer *luax_checkrasterizer(lua_State *L, int idx)
{
	return luax_checktype<Rasterizer>(L, idx, "Rasterizer", FONT_RASTERIZER_T);
}

int luaopen_rasterizer(lua_State *L)
{
	// No method list: scripts pass a Rasterizer on, for example to newGlyphData.
	return luax_register_type(L, "Rasterizer", nullptr);
}

} // font
} // vemo
