/*
 * Declares the functions that the graphics module offers to Lua, each taking its arguments from
 * the stack, and the entry point that registers them.
 */
#ifndef VEMO_GRAPHICS_WRAP_GRAPHICS_H
#define VEMO_GRAPHICS_WRAP_GRAPHICS_H

#include "core/runtime.h"

namespace vemo
{
namespace graphics
{

int w_checkMode(lua_State *L);
int w_setMode(lua_State *L);
int w_newImage(lua_State *L);
int w_draw(lua_State *L);
int w_present(lua_State *L);
int w_clear(lua_State *L);
int w_setBackgroundColor(lua_State *L);
int w_setColor(lua_State *L);
int w_rectangle(lua_State *L);
int w_circle(lua_State *L);
int w_line(lua_State *L);
int w_point(lua_State *L);
int w_triangle(lua_State *L);
int w_polygon(lua_State *L);
int w_setCaption(lua_State *L);
int w_isCreated(lua_State *L);
int w_newQuad(lua_State *L);
int w_drawq(lua_State *L);
// Takes a ready Font, or a source to make one from, at size 12 when none is given.
int w_setFont1(lua_State *L);
int w_getFont(lua_State *L);
int w_newFont1(lua_State *L);
int w_newImageFont(lua_State *L);
int w_print1(lua_State *L);
int w_printf1(lua_State *L);

} // graphics
} // vemo

extern "C" int luaopen_vemo_graphics(lua_State *L);

#endif
