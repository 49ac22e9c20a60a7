/*
 * Declares the FontData argument check and the type's opener for the font module.
 */
#ifndef VEMO_FONT_WRAP_FONTDATA_H
#define VEMO_FONT_WRAP_FONTDATA_H

#include "core/runtime.h"
#include "font/FontData.h"

namespace vemo
{
namespace font
{

FontData *luax_checkfontdata(lua_State *L, int idx);
int luaopen_fontdata(lua_State *L);

} // font
} // vemo

#endif
