/*
 * Declares the GlyphData argument check and the type's opener, which the font module lists.
 */
#ifndef VEMO_FONT_WRAP_GLYPHDATA_H
#define VEMO_FONT_WRAP_GLYPHDATA_H

#include "core/runtime.h"
#include "font/GlyphData.h"

namespace vemo
{
namespace font
{

GlyphData *luax_checkglyphdata(lua_State *L, int idx);
int luaopen_glyphdata(lua_State *L);

} // font
} // vemo

#endif
