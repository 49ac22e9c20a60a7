/*
 * Gives Lua the encoded image type with its pointer, size and format name, and holds the encoding
 * step that other wrappers share. That step turns a format name into a constant, has the image
 * data encode itself and pushes the result as a new Lua object.
 */
#include "wrap_EncodedImageData.h"

namespace vemo
{
namespace image
{

EncodedImageData *luax_checkencodedimagedata(lua_State *L, int idx)
{
	return luax_checktype<EncodedImageData>(L, idx, "EncodedImageData", IMAGE_ENCODED_IMAGE_DATA_T);
}

int w_encode(lua_State *L, ImageData *t, int idx)
{
	const char *name = luaL_checkstring(L, idx);
	EncodedImageData::Format format;
	// An unknown name would leave the format undefined: refuse it.
	if (!EncodedImageData::getConstant(name, format))
		return luaL_error(L, "Invalid image format: %s", name);
	EncodedImageData *e = nullptr;
	// A C++ exception must not cross Lua's C frames, so encode runs inside the guard.
	luax_catchexcept(L, [&]() { e = t->encode(format); });
	luax_newtype(L, "EncodedImageData", IMAGE_ENCODED_IMAGE_DATA_T, (Object *) e, true);
	return 1;
}

int w_EncodedImageData_getFormat(lua_State *L)
{
	EncodedImageData *t = luax_checkencodedimagedata(L, 1);
	const char *name = nullptr;
	// A format without a name returns no value to Lua instead of raising an error.
	if (!EncodedImageData::getConstant(t->getFormat(), name))
		return 0;
	lua_pushstring(L, name);
	return 1;
}

static const luaL_Reg functions[] = {
	{"getPointer", w_Data_getPointer},
	{"getSize", w_Data_getSize},
	{"getFormat", w_EncodedImageData_getFormat},
	{nullptr, nullptr},
};

int luaopen_encodedimagedata(lua_State *L)
{
	return luax_register_type(L, "EncodedImageData", functions);
}

} // image
} // vemo
