/*
 * Gives Lua the width and height of an image, each read from the object at index 1, and registers
 * both getters under the type name Image.
 */
#include "graphics/wrap_Image.h"

namespace vemo
{
namespace graphics
{

int w_Image_getWidth(lua_State *L)
{
	sdl::Image *t = luax_checkimage(L, 1);
	lua_pushnumber(L, t->getWidth());
	return 1;
}

int w_Image_getHeight(lua_State *L)
{
	sdl::Image *t = luax_checkimage(L, 1);
	lua_pushnumber(L, t->getHeight());
	return 1;
}

static const luaL_Reg functions[] = {
	{"getWidth", w_Image_getWidth},
	{"getHeight", w_Image_getHeight},
	{nullptr, nullptr},
};

int luaopen_image(lua_State *L)
{
	return luax_register_type(L, "Image", functions);
}

} // graphics
} // vemo
