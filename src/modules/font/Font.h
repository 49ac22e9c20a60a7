#ifndef VEMO_FONT_FONT_H
#define VEMO_FONT_FONT_H

#include "core/Data.h"
#include "core/Module.h"
#include "font/FontData.h"
#include "font/GlyphData.h"
#include "font/Rasterizer.h"
#include "image/ImageData.h"

#include <string>

namespace vemo
{
namespace font
{

// The font module: the factory of rasterisers, glyph data and font data. Every result
// is new, count 1, owned by the caller.
class Font : public Module
{
public:
	virtual ~Font() {}

	// A TrueType rasteriser over a font file's bytes at one pixel size.
	virtual Rasterizer *newRasterizer(Data *data, int size) = 0;
	// An image-font rasteriser; each byte of the string is one code 0 to 255.
	virtual Rasterizer *newRasterizer(image::ImageData *data, std::string glyphs) = 0;
	virtual Rasterizer *newRasterizer(image::ImageData *data, unsigned short *glyphs, int length) = 0;
	virtual GlyphData *newGlyphData(Rasterizer *r, unsigned short glyph) = 0;
	virtual FontData *newFontData(Rasterizer *r) = 0;
};

} // font
} // vemo

#endif
