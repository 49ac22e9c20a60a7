#ifndef VEMO_FONT_GLYPHDATA_H
#define VEMO_FONT_GLYPHDATA_H

#include "core/Data.h"

namespace vemo
{
namespace font
{

// A glyph's metrics in whole pixels.
struct GlyphMetrics
{
	int height;   // rows of the bitmap
	int width;    // columns of the bitmap
	int advance;  // from this glyph's pen position to the next one's
	int bearingX; // from the pen position to the bitmap's left column
	int bearingY; // from the baseline up to the bitmap's top row
};

// One glyph's bitmap: height rows of width pixels, top to bottom, no gap between rows.
class GlyphData : public Data
{
public:
	enum Format
	{
		FORMAT_LUMINANCE_ALPHA = 0, // two bytes a pixel
		FORMAT_RGBA,                // four bytes a pixel, in memory r, g, b, a
		FORMAT_MAX_ENUM
	};

	// Allocates the bitmap (uncleared) when width and height are both above 0; the
	// rasteriser fills it. Throws Exception when the bitmap would be too large.
	GlyphData(unsigned short glyph, GlyphMetrics metrics, Format format);
	virtual ~GlyphData();

	// The bitmap; null when width or height is 0.
	void *getData() const override;
	// The bitmap's byte count: 0 when there is no bitmap.
	int getSize() const override;
	virtual int getHeight() const;
	virtual int getWidth() const;

	unsigned short getGlyph() const;
	int getAdvance() const;
	int getBearingX() const;
	int getBearingY() const;
	Format getFormat() const;

private:
	unsigned short glyph;
	GlyphMetrics metrics;
	unsigned char *data;
	Format format;
};

} // font
} // vemo

#endif
