/*
 * Declares the Rasterizer argument check, used by newGlyphData and newFontData, and the type's
 * opener.
 */
#ifndef VEMO_FONT_WRAP_RASTERIZER_H
#define VEMO_FONT_WRAP_RASTERIZER_H

#include "core/runtime.h"
#include "font/Rasterizer.h"

namespace vemo
{
namespace font
{

Rasterizer *luax_checkrasterizer(lua_State *L, int idx);
int luaopen_rasterizer(lua_State *L);

} // font
} // vemo

#endif
