#ifndef VEMO_FONT_FREETYPE_TRUETYPERASTERIZER_H
#define VEMO_FONT_FREETYPE_TRUETYPERASTERIZER_H

#include "core/Data.h"
#include "font/Rasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace vemo
{
namespace font
{
namespace freetype
{

// A TrueType face opened from memory at one pixel size. FreeType reads the font's
// bytes for the face's whole life, so the data is retained until the destructor.
class TrueTypeRasterizer : public Rasterizer
{
public:
	TrueTypeRasterizer(FT_Library library, Data *data, int size);
	virtual ~TrueTypeRasterizer();

	// height * 1.25, cut toward zero.
	int getLineHeight() const override;
	// Renders the code afresh as white RGBA whose alpha is the coverage.
	GlyphData *getGlyphData(unsigned short glyph) const override;
	int getNumGlyphs() const override;

private:
	FT_Face face;
	Data *data;
};

} // freetype
} // font
} // vemo

#endif
