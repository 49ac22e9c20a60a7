#ifndef VEMO_GRAPHICS_WRAP_QUAD_H
#define VEMO_GRAPHICS_WRAP_QUAD_H

#include "core/runtime.h"
#include "graphics/sdl/Quad.h"

namespace vemo
{
namespace graphics
{

// Inline: drawq reads its quad with it on every call.
inline sdl::Quad *luax_checkframe(lua_State *L, int idx)
{
	return luax_checktype<sdl::Quad>(L, idx, "Quad", GRAPHICS_QUAD_T);
}

int w_Quad_flip(lua_State *L);
int w_Quad_setViewport(lua_State *L);
int w_Quad_getViewport(lua_State *L);
int luaopen_frame(lua_State *L);

} // graphics
} // vemo

#endif
