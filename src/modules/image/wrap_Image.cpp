#include "wrap_EncodedImageData.h"
#include "wrap_ImageData.h"

#include "boot/openers.h"
#include "core/runtime.h"
#include "filesystem/File.h"
#include "image/sdl/Image.h"

namespace vemo
{
namespace image
{

image::Image *instance = nullptr;

namespace
{

image::Image *checkModule(lua_State *L)
{
	return luax_checkmodule(L, instance, "image");
}

} // anonymous namespace

int w_newImageData(lua_State *L)
{
	ImageData *t = nullptr;

	if (lua_isnumber(L, 1))
	{
		image::Image *module = checkModule(L);
		int w = luax_checkint(L, 1);
		int h = luax_checkint(L, 2);
		// A size SDL refuses is an Exception too; nothing may be thrown into Lua.
		luax_catchexcept(L, [&]() { t = module->newImageData(w, h); });
	}
	else if (luax_istype(L, 1, DATA_T))
	{
		image::Image *module = checkModule(L);
		Data *d = luax_checkdata(L, 1);
		luax_catchexcept(L, [&]() { t = module->newImageData(d); });
	}
	else
	{
		// The conversion runs the game's Lua code, which may let the module go: the
		// instance is looked up only after it.
		if (lua_isstring(L, 1))
			luax_strtofile(L, 1);
		filesystem::File *f = luax_checktype<filesystem::File>(L, 1, "File", FILESYSTEM_FILE_T);
		image::Image *module = checkModule(L);
		luax_catchexcept(L, [&]() { t = module->newImageData(f); });
	}

	luax_newtype(L, "ImageData", IMAGE_IMAGE_DATA_T, (Object *) t, true);
	return 1;
}

int w_newEncodedImageData(lua_State *L)
{
	checkModule(L);
	ImageData *t = luax_checkimagedata(L, 1);
	return w_encode(L, t, 2);
}

static const luaL_Reg functions[] = {
	{"newImageData", w_newImageData},
	{"newEncodedImageData", w_newEncodedImageData},
	{nullptr, nullptr},
};

static const lua_CFunction types[] = {
	luaopen_imagedata,
	luaopen_encodedimagedata,
	nullptr,
};

} // image
} // vemo

extern "C" int luaopen_vemo_image(lua_State *L)
{
	using namespace vemo;
	luax_moduleinstance(L, image::instance, [] { return new image::sdl::Image(); });

	luax_register_module(L, WrappedModule(image::instance, "image", MODULE_IMAGE_T, image::functions, image::types));
	return 0;
}
