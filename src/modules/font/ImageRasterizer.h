#ifndef VEMO_FONT_IMAGERASTERIZER_H
#define VEMO_FONT_IMAGERASTERIZER_H

#include "font/Rasterizer.h"
#include "image/ImageData.h"

namespace vemo
{
namespace font
{

// True when all four channels are equal.
bool equal(const image::pixel &a, const image::pixel &b);

// A rasteriser over one picture whose top row holds the glyphs side by side,
// separated by runs of the colour of its top-left pixel.
class ImageRasterizer : public Rasterizer
{
public:
	// Finds the glyphs named by the codes (read only here) along the top row, then
	// clears the spacer colour out of the whole picture. Retains the image data.
	ImageRasterizer(image::ImageData *data, unsigned short *glyphs, int length);
	virtual ~ImageRasterizer();

	int getLineHeight() const override;
	// Cut out of the picture afresh; a code the picture does not supply (also any
	// above 255) gives a glyph without a bitmap.
	GlyphData *getGlyphData(unsigned short glyph) const override;
	int getNumGlyphs() const override;

private:
	static const int MAX_GLYPHS = 256;

	void load();

	image::ImageData *imageData;
	unsigned short *glyphs; ///< the codes, only during construction
	int length;             ///< codes given
	unsigned *positions;    ///< per code: pixels, the glyph's first column
	unsigned *widths;       ///< per code: pixels
	int *spacing;           ///< per code: pixels of spacer colour after the glyph
};

} // font
} // vemo

#endif
