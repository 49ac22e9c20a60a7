/*
 * Lets Lua flip a quad and set or read its viewport, always on the quad at index 1.
 */
#include "graphics/wrap_Quad.h"

namespace vemo
{
namespace graphics
{

int w_Quad_flip(lua_State *L)
{
	sdl::Quad *t = luax_checkframe(L, 1);
	t->flip(luax_toboolean(L, 2), luax_toboolean(L, 3));
	return 0;
}

int w_Quad_setViewport(lua_State *L)
{
	sdl::Quad *t = luax_checkframe(L, 1);
	sdl::Quad::Viewport v;
	// All four are read before the quad changes, so a bad argument leaves it as it was.
	v.x = (int) luaL_checkinteger(L, 2);
	v.y = (int) luaL_checkinteger(L, 3);
	v.w = (int) luaL_checkinteger(L, 4);
	v.h = (int) luaL_checkinteger(L, 5);
	// This recomputes every texture coordinate, so an earlier flip is lost.
	t->setViewport(v);
	return 0;
}

int w_Quad_getViewport(lua_State *L)
{
	sdl::Quad *t = luax_checkframe(L, 1);
	sdl::Quad::Viewport v = t->getViewport();
	lua_pushinteger(L, v.x);
	lua_pushinteger(L, v.y);
	lua_pushinteger(L, v.w);
	lua_pushinteger(L, v.h);
	return 4;
}

static const luaL_Reg functions[] = {
	{"flip", w_Quad_flip},
	{"setViewport", w_Quad_setViewport},
	{"getViewport", w_Quad_getViewport},
	{nullptr, nullptr},
};

int luaopen_frame(lua_State *L)
{
	return luax_register_type(L, "Quad", functions);
}

} // graphics
} // vemo
