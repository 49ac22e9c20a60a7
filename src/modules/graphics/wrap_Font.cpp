/*
 * Gives Lua the methods of a font. Each one takes the font from stack index 1 through
 * luax_checkfont, reads its other arguments from index 2 on, and returns how many results it
 * pushed. luaopen_font registers the table under the name that luax_checkfont checks for.
 */
#include "graphics/wrap_Font.h"

namespace vemo
{
namespace graphics
{

sdl::Font *luax_checkfont(lua_State *L, int idx)
{
	return luax_checktype<sdl::Font>(L, idx, "Font", GRAPHICS_FONT_T);
}

int w_Font_getHeight(lua_State *L)
{
	sdl::Font *t = luax_checkfont(L, 1);
	lua_pushnumber(L, t->getHeight());
	return 1;
}

int w_Font_getWidth(lua_State *L)
{
	sdl::Font *t = luax_checkfont(L, 1);
	const char *str = luaL_checkstring(L, 2);
	int width = 0;
	// The lambda writes width by reference, so the push happens outside it, once the call has
	// succeeded.
	luax_catchexcept(L, [&]() { width = t->getWidth(str); });
	lua_pushinteger(L, width);
	return 1;
}

int w_Font_getWrap(lua_State *L)
{
	sdl::Font *t = luax_checkfont(L, 1);
	const char *str = luaL_checkstring(L, 2);
	float limit = (float) luaL_checknumber(L, 3);
	int lines = 0, width = 0;
	luax_catchexcept(L, [&]() { width = t->getWrap(str, limit, &lines); });
	lua_pushinteger(L, width);
	// The line count comes second: width, lines = font:getWrap(text, limit).
	lua_pushinteger(L, lines);
	return 2;
}

int w_Font_setLineHeight(lua_State *L)
{
	sdl::Font *t = luax_checkfont(L, 1);
	t->setLineHeight((float) luaL_checknumber(L, 2));
	return 0;
}

int w_Font_getLineHeight(lua_State *L)
{
	sdl::Font *t = luax_checkfont(L, 1);
	lua_pushnumber(L, t->getLineHeight());
	return 1;
}

static const luaL_Reg functions[] = {
	{"getHeight", w_Font_getHeight},
	{"getWidth", w_Font_getWidth},
	{"getWrap", w_Font_getWrap},
	{"setLineHeight", w_Font_setLineHeight},
	{"getLineHeight", w_Font_getLineHeight},
	{nullptr, nullptr},
};

int luaopen_font(lua_State *L)
{
	return luax_register_type(L, "Font", functions);
}

} // graphics
} // vemo
