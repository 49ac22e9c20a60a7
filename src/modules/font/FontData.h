#ifndef VEMO_FONT_FONTDATA_H
#define VEMO_FONT_FONTDATA_H

#include "core/Data.h"
#include "font/GlyphData.h"
#include "font/Rasterizer.h"

namespace vemo
{
namespace font
{

// The glyphs of codes 0 to 255 taken once from one rasteriser. Holds a reference to
// the rasteriser and to each glyph.
class FontData : public Data
{
public:
	static const int NUM_GLYPHS = 256;

	// Renders all 256 codes in order; an exception from the rasteriser passes out and
	// whatever was made or retained so far is released.
	FontData(Rasterizer *rasterizer);
	virtual ~FontData();

	// The array of 256 GlyphData pointers.
	void *getData() const override;
	// 256: the number of glyphs, not a byte count.
	int getSize() const override;

	// The glyph data of a code (the font data keeps its reference: a caller that keeps
	// it retains it); null for a code above 255.
	GlyphData *getGlyphData(unsigned short glyph) const;
	// The rasteriser's height in pixels.
	int getHeight() const;

private:
	GlyphData **glyphs;
	Rasterizer *rasterizer;
};

} // font
} // vemo

#endif
