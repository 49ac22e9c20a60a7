/*
 * Exposes image data to Lua: size, single pixels, a per-pixel callback, raw bytes, pasting and
 * encoding. Each function first checks the object at argument 1, then its other arguments, and
 * calls the C++ method, inside luax_catchexcept where a pixel position given by the script may lie
 * outside the image.
 */
#include "wrap_ImageData.h"

#include "wrap_EncodedImageData.h"

namespace vemo
{
namespace image
{

ImageData *luax_checkimagedata(lua_State *L, int idx)
{
	return luax_checktype<ImageData>(L, idx, "ImageData", IMAGE_IMAGE_DATA_T);
}

int w_ImageData_getWidth(lua_State *L)
{
	ImageData *t = luax_checkimagedata(L, 1);
	lua_pushinteger(L, t->getWidth());
	return 1;
}

int w_ImageData_getHeight(lua_State *L)
{
	ImageData *t = luax_checkimagedata(L, 1);
	lua_pushinteger(L, t->getHeight());
	return 1;
}

int w_ImageData_getPixel(lua_State *L)
{
	ImageData *t = luax_checkimagedata(L, 1);
	int x = luax_checkint(L, 2);
	int y = luax_checkint(L, 3);
	pixel c = {};
	luax_catchexcept(L, [&]() { c = t->getPixel(x, y); });
	lua_pushinteger(L, c.r);
	lua_pushinteger(L, c.g);
	lua_pushinteger(L, c.b);
	lua_pushinteger(L, c.a);
	return 4;
}

int w_ImageData_setPixel(lua_State *L)
{
	ImageData *t = luax_checkimagedata(L, 1);
	int x = luax_checkint(L, 2);
	int y = luax_checkint(L, 3);
	// Each channel keeps the low 8 bits of its integer.
	pixel c;
	// For example, 256 is stored as 0, 300 as 44 and -1 as 255.
	c.r = (unsigned char) luaL_checkinteger(L, 4);
	c.g = (unsigned char) luaL_checkinteger(L, 5);
	c.b = (unsigned char) luaL_checkinteger(L, 6);
	c.a = (unsigned char) luaL_checkinteger(L, 7);
	luax_catchexcept(L, [&]() { t->setPixel(x, y, c); });
	return 0;
}

int w_ImageData_mapPixel(lua_State *L)
{
	ImageData *t = luax_checkimagedata(L, 1);
	if (!lua_isfunction(L, 2))
		return luaL_error(L, "Function expected");

	// Column by column; every pixel is inside, so nothing here can throw, and the
	// function's own errors pass out unprotected. The function may destroy the image
	// (its __gc called by hand), so the proxy is checked again after every call.
	int w = t->getWidth();
	int h = t->getHeight();
	for (int x = 0; x < w; x++)
	{
		for (int y = 0; y < h; y++)
		{
			pixel c = t->getPixel(x, y);
			// lua_call pops the function it runs, so a fresh copy is pushed for each pixel and the
			// original stays at index 2.
			lua_pushvalue(L, 2);
			lua_pushnumber(L, x);
			lua_pushnumber(L, y);
			lua_pushnumber(L, c.r);
			lua_pushnumber(L, c.g);
			lua_pushnumber(L, c.b);
			lua_pushnumber(L, c.a);
			lua_call(L, 6, 4);
			// lua_call has padded the results to four with nil, and nil counts as 0: a function
			// that returns only red, green and blue makes the pixel fully transparent.
			c.r = (unsigned char) luaL_optinteger(L, -4, 0);
			c.g = (unsigned char) luaL_optinteger(L, -3, 0);
			c.b = (unsigned char) luaL_optinteger(L, -2, 0);
			c.a = (unsigned char) luaL_optinteger(L, -1, 0);
			// Without this the stack would grow by four values per pixel.
			lua_pop(L, 4);
			t = luax_checkimagedata(L, 1);
			t->setPixel(x, y, c);
		}
	}
	return 0;
}

int w_ImageData_getString(lua_State *L)
{
	ImageData *t = luax_checkimagedata(L, 1);
	// The bytes are the pixel words as they lie in memory, so their order follows the machine:
	// pixel 1, 2, 3, 4 is the word 0x01020304, which a little-endian machine gives as 4, 3, 2, 1.
	if (t->getSize() > 0)
		lua_pushlstring(L, (const char *) t->getData(), t->getSize());
	else
		lua_pushliteral(L, "");
	return 1;
}

int w_ImageData_paste(lua_State *L)
{
	ImageData *t = luax_checkimagedata(L, 1);
	ImageData *src = luax_checkimagedata(L, 2);
	int dx = luax_checkint(L, 3);
	int dy = luax_checkint(L, 4);
	int sx = luax_optint(L, 5, 0);
	int sy = luax_optint(L, 6, 0);
	// The defaults are the full source size even when sx or sy is set, as paste clips the rest:
	// with sx 10 and a source 64 wide, at most 54 columns are copied.
	int sw = luax_optint(L, 7, src->getWidth());
	int sh = luax_optint(L, 8, src->getHeight());
	t->paste(src, dx, dy, sx, sy, sw, sh);
	return 0;
}

int w_ImageData_encode(lua_State *L)
{
	ImageData *t = luax_checkimagedata(L, 1);
	return w_encode(L, t, 2);
}

static const luaL_Reg functions[] = {
	{"getPointer", w_Data_getPointer},
	{"getSize", w_Data_getSize},
	{"getWidth", w_ImageData_getWidth},
	{"getHeight", w_ImageData_getHeight},
	{"getPixel", w_ImageData_getPixel},
	{"setPixel", w_ImageData_setPixel},
	{"mapPixel", w_ImageData_mapPixel},
	{"getString", w_ImageData_getString},
	{"paste", w_ImageData_paste},
	{"encode", w_ImageData_encode},
	{nullptr, nullptr},
};

int luaopen_imagedata(lua_State *L)
{
	return luax_register_type(L, "ImageData", functions);
}

} // image
} // vemo
