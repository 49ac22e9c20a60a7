#include "wrap_FontData.h"
#include "wrap_GlyphData.h"
#include "wrap_Rasterizer.h"

#include "boot/openers.h"
#include "core/runtime.h"
#include "font/freetype/Font.h"
#include "image/ImageData.h"

#include <climits>

namespace vemo
{
namespace font
{

font::Font *instance = nullptr;

const char moduleName[] = "font";
typedef ModuleOpener<font::Font, instance, moduleName> Opener;

namespace
{

// For the functions given a rasterizer: it holds the module, so the module is alive for
// the call even when this state has given its own reference back.
font::Font *heldModule(lua_State *L)
{
	if (instance == nullptr)
		luaL_error(L, "The font module is not loaded.");
	return instance;
}

} // anonymous namespace

int w_newRasterizer(lua_State *L)
{
	font::Font *module = Opener::loaded(L);
	Rasterizer *t = nullptr;

	// Image data is a Data too, so it has to be told apart first.
	if (luax_istype(L, 1, IMAGE_IMAGE_DATA_T))
	{
		image::ImageData *d = luax_checktype<image::ImageData>(L, 1, "ImageData", IMAGE_IMAGE_DATA_T);
		// The glyph characters end at the first zero byte.
		const char *glyphs = luaL_checkstring(L, 2);
		luax_catchexcept(L, [&]() { t = module->newRasterizer(d, std::string(glyphs)); });
	}
	else
	{
		Data *d = luax_checkdata(L, 1);
		// Clamped rather than cut to int, so that no huge size wraps into a valid one.
		lua_Integer size = luaL_checkinteger(L, 2);
		int s = size < INT_MIN ? INT_MIN : size > INT_MAX ? INT_MAX : (int) size;
		luax_catchexcept(L, [&]() { t = module->newRasterizer(d, s); });
	}

	luax_newtype(L, "Rasterizer", FONT_RASTERIZER_T, (Object *) t, true);
	return 1;
}

int w_newGlyphData(lua_State *L)
{
	font::Font *module = heldModule(L);
	Rasterizer *r = luax_checkrasterizer(L, 1);
	unsigned short glyph = (unsigned short) (luaL_checkinteger(L, 2) & 0xFFFF);
	GlyphData *t = nullptr;
	luax_catchexcept(L, [&]() { t = module->newGlyphData(r, glyph); });
	luax_newtype(L, "GlyphData", FONT_GLYPH_DATA_T, (Object *) t, true);
	return 1;
}

int w_newFontData(lua_State *L)
{
	font::Font *module = heldModule(L);
	Rasterizer *r = luax_checkrasterizer(L, 1);
	FontData *t = nullptr;
	luax_catchexcept(L, [&]() { t = module->newFontData(r); });
	luax_newtype(L, "FontData", FONT_FONT_DATA_T, (Object *) t, true);
	return 1;
}

static const luaL_Reg functions[] = {
	{"newRasterizer", w_newRasterizer},
	{"newGlyphData", w_newGlyphData},
	{"newFontData", w_newFontData},
	{nullptr, nullptr},
};

static const lua_CFunction types[] = {
	luaopen_fontdata,
	luaopen_glyphdata,
	luaopen_rasterizer,
	nullptr,
};

} // font
} // vemo

extern "C" int luaopen_vemo_font(lua_State *L)
{
	using namespace vemo::font;
	return Opener::open<freetype::Font>(L, functions, types);
}
