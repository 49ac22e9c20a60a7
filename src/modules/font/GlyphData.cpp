/*
 * Keeps one glyph's metrics and owns the heap buffer for its bitmap. The constructor sizes and
 * allocates the buffer, the rasterisers fill it through getData, and the destructor frees it. A
 * null buffer marks a glyph without pixels.
 */
#include "GlyphData.h"

#include "core/Exception.h"

#include <climits>
#include <cstdint>

namespace vemo
{
namespace font
{

namespace
{

// Any value other than FORMAT_LUMINANCE_ALPHA counts as four bytes.
int bytesPerPixel(GlyphData::Format format)
{
	return format == GlyphData::FORMAT_LUMINANCE_ALPHA ? 2 : 4;
}

} // anonymous namespace

GlyphData::GlyphData(unsigned short glyph, GlyphMetrics metrics, Format format)
	: glyph(glyph), metrics(metrics), data(nullptr), format(format)
{
	if (metrics.width > 0 && metrics.height > 0)
	{
		// Widened before multiplying: 30000 x 30000 in RGBA is 3,600,000,000 bytes, more than an
		// int holds.
		int64_t size = (int64_t) metrics.width * metrics.height * bytesPerPixel(format);
		if (size > INT_MAX)
			throw Exception("Glyph %d is too large (%d x %d).", glyph, metrics.width, metrics.height);
		data = new unsigned char[size];
	}
}

GlyphData::~GlyphData()
{
	delete[] data;
}

void *GlyphData::getData() const
{
	return data;
}

int GlyphData::getSize() const
{
	if (data == nullptr)
		return 0;
	// Stays within int, because the constructor refused any larger product.
	return metrics.width * metrics.height * bytesPerPixel(format);
}

int GlyphData::getHeight() const
{
	return metrics.height;
}

int GlyphData::getWidth() const
{
	return metrics.width;
}

unsigned short GlyphData::getGlyph() const
{
	return glyph;
}

int GlyphData::getAdvance() const
{
	return metrics.advance;
}

int GlyphData::getBearingX() const
{
	return metrics.bearingX;
}

int GlyphData::getBearingY() const
{
	return metrics.bearingY;
}

GlyphData::Format GlyphData::getFormat() const
{
	return format;
}

} // font
} // vemo
