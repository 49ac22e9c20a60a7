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
	// size in pixels, 0 to 65535 (FreeType takes 0 as 1); owner, when given, keeps the
	// library alive (closing it closes every face) and is retained. Throws Exception for
	// another size, bytes FreeType cannot open, or a size whose 256 bitmaps exceed 1 GiB.
	TrueTypeRasterizer(FT_Library library, Data *data, int size, Object *owner = nullptr);
	virtual ~TrueTypeRasterizer();

	// height * 1.25, cut toward zero.
	int getLineHeight() const override;
	// Renders the code afresh as white RGBA whose alpha is the coverage.
	GlyphData *getGlyphData(unsigned short glyph) const override;
	int getNumGlyphs() const override;

private:
	FT_Face face;
	Data *data;
	Object *owner;
};

} // freetype
} // font
} // vemo

#endif
