/*
 * Opens the FreeType library for the module's lifetime and builds rasterizers from font bytes or
 * pictures, then glyph and font data from those rasterizers.
 */
#include "Font.h"

#include "FreeTypeLock.h"
#include "TrueTypeRasterizer.h"
#include "core/Exception.h"
#include "core/runtime.h"
#include "font/ImageRasterizer.h"

#include <vector>

namespace vemo
{
namespace font
{

// The module's one instance, made by the Lua opener.
extern font::Font *instance;

namespace freetype
{

Font::Font() : library(nullptr)
{
	std::lock_guard<std::mutex> lock(freeTypeMutex());
	if (FT_Init_FreeType(&library) != 0)
		throw Exception("TrueTypeFont Loading error: FT_Init_FreeType failed\n");
}

Font::~Font()
{
	{
		// The inner scope gives the lock back before the instance is forgotten.
		std::lock_guard<std::mutex> lock(freeTypeMutex());
		FT_Done_FreeType(library);
	}
	luax_forgetinstance<font::Font>(instance, this);
}

const char *Font::getName() const
{
	return "vemo.font.freetype";
}

Rasterizer *Font::newRasterizer(Data *data, int size)
{
	// Passing this as the owner makes the rasterizer retain the module, so the library outlives
	// the face.
	return new TrueTypeRasterizer(library, data, size, this);
}

Rasterizer *Font::newRasterizer(image::ImageData *data, std::string glyphs)
{
	std::vector<unsigned short> codes(glyphs.size());
	// One code per byte, so a multi-byte UTF-8 character becomes several codes. The cast keeps
	// byte 0xE9 at 233; a signed char would turn it into 65513.
	for (size_t i = 0; i < glyphs.size(); i++)
		codes[i] = (unsigned char) glyphs[i];
	// The vector dies on return, which is enough: ImageRasterizer reads the list only during
	// construction.
	return newRasterizer(data, codes.data(), (int) codes.size());
}

Rasterizer *Font::newRasterizer(image::ImageData *data, unsigned short *glyphs, int length)
{
	return new ImageRasterizer(data, glyphs, length);
}

GlyphData *Font::newGlyphData(Rasterizer *r, unsigned short glyph)
{
	return r->getGlyphData(glyph);
}

FontData *Font::newFontData(Rasterizer *r)
{
	return new FontData(r);
}

} // freetype
} // font
} // vemo
