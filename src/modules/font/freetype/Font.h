/*
 * Implements the font module's factory methods on FreeType, with pictures as a second source of
 * glyphs.
 */
#ifndef VEMO_FONT_FREETYPE_FONT_H
#define VEMO_FONT_FREETYPE_FONT_H

#include "font/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace vemo
{
namespace font
{
namespace freetype
{

// Owns the process's FreeType library handle.
class Font : public font::Font
{
public:
	Font();
	virtual ~Font();

	const char *getName() const override;

	Rasterizer *newRasterizer(Data *data, int size) override;
	// Each byte of glyphs is one code, in the order the glyphs stand in the picture.
	Rasterizer *newRasterizer(image::ImageData *data, std::string glyphs) override;
	Rasterizer *newRasterizer(image::ImageData *data, unsigned short *glyphs, int length) override;
	GlyphData *newGlyphData(Rasterizer *r, unsigned short glyph) override;
	FontData *newFontData(Rasterizer *r) override;

private:
	// Closed by the destructor, which rasterizers made from font bytes delay by retaining this
	// object.
	FT_Library library;
};

} // freetype
} // font
} // vemo

#endif
