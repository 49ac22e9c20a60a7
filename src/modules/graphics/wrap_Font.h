/*
 * Declares the Lua methods of Font and luax_checkfont, which other wrappers can use to read a font
 * argument at any index.
 */
#ifndef VEMO_GRAPHICS_WRAP_FONT_H
#define VEMO_GRAPHICS_WRAP_FONT_H

#include "core/runtime.h"
#include "graphics/sdl/Font.h"

namespace vemo
{
namespace graphics
{

sdl::Font *luax_checkfont(lua_State *L, int idx);
int w_Font_getHeight(lua_State *L);
int w_Font_getWidth(lua_State *L);
int w_Font_getWrap(lua_State *L);
int w_Font_setLineHeight(lua_State *L);
int w_Font_getLineHeight(lua_State *L);
int luaopen_font(lua_State *L);

} // graphics
} // vemo

#endif
