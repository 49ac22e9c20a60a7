#ifndef VEMO_GRAPHICS_WRAP_IMAGE_H
#define VEMO_GRAPHICS_WRAP_IMAGE_H

#include "core/runtime.h"
#include "graphics/sdl/Image.h"

namespace vemo
{
namespace graphics
{

// Inline: drawq reads its image with it on every call.
inline sdl::Image *luax_checkimage(lua_State *L, int idx)
{
	return luax_checktype<sdl::Image>(L, idx, "Image", GRAPHICS_IMAGE_T);
}

int w_Image_getWidth(lua_State *L);
int w_Image_getHeight(lua_State *L);
int luaopen_image(lua_State *L);

} // graphics
} // vemo

#endif
