#include "ImageRasterizer.h"

#include <cstdint>
#include <cstring>

namespace vemo
{
namespace font
{

bool equal(const image::pixel &a, const image::pixel &b)
{
	return std::memcmp(&a, &b, sizeof(image::pixel)) == 0;
}

ImageRasterizer::ImageRasterizer(image::ImageData *data, unsigned short *glyphs, int length)
	: imageData(data), glyphs(glyphs), length(length < 0 ? 0 : length), positions(nullptr), widths(nullptr),
	  spacing(nullptr)
{
	height = data->getHeight();
	positions = new unsigned[MAX_GLYPHS]();
	widths = new unsigned[MAX_GLYPHS]();
	spacing = new int[MAX_GLYPHS]();
	imageData->retain();
	load();
	// The list belongs to the caller and is only valid during construction.
	this->glyphs = nullptr;
}

ImageRasterizer::~ImageRasterizer()
{
	imageData->release();
	delete[] positions;
	delete[] widths;
	delete[] spacing;
}

void ImageRasterizer::load()
{
	int w = imageData->getWidth();
	int h = imageData->getHeight();
	// A picture without pixels has no spacer colour to read and no glyphs.
	if (w <= 0 || h <= 0)
		return;

	// Compared as the pixels lie in memory: one word each.
	uint32_t *pixels = (uint32_t *) imageData->getData();
	uint32_t spacer = pixels[0];

	int i = 0, end = 0;
	while (i < length && i < MAX_GLYPHS)
	{
		int start = end;
		while (start < w && pixels[start] == spacer)
			start++;
		if (i > 0 && glyphs[i - 1] < MAX_GLYPHS)
			spacing[glyphs[i - 1]] = start - end;
		end = start;
		while (end < w && pixels[end] != spacer)
			end++;
		if (start >= end)
			break;
		// A code beyond the tables still takes its run, so the codes after it keep
		// their places.
		if (glyphs[i] < MAX_GLYPHS)
		{
			positions[glyphs[i]] = start;
			widths[glyphs[i]] = end - start;
		}
		i++;
	}

	int64_t count = (int64_t) w * h;
	for (int64_t k = 0; k < count; k++)
		if (pixels[k] == spacer)
			pixels[k] = 0;
}

int ImageRasterizer::getLineHeight() const
{
	return getHeight();
}

GlyphData *ImageRasterizer::getGlyphData(unsigned short glyph) const
{
	GlyphMetrics m;
	m.height = getHeight();
	m.width = glyph < MAX_GLYPHS ? (int) widths[glyph] : 0;
	m.advance = glyph < MAX_GLYPHS ? m.width + spacing[glyph] : 0;
	m.bearingX = 0;
	m.bearingY = 0;

	GlyphData *g = new GlyphData(glyph, m, GlyphData::FORMAT_RGBA);
	unsigned char *out = (unsigned char *) g->getData();
	if (out == nullptr)
		return g;

	unsigned x0 = glyph < MAX_GLYPHS ? positions[glyph] : 0;
	for (int y = 0; y < m.height; y++)
	{
		for (int x = 0; x < m.width; x++)
		{
			image::pixel p = imageData->getPixel(x0 + x, y);
			*out++ = p.r;
			*out++ = p.g;
			*out++ = p.b;
			*out++ = p.a;
		}
	}
	return g;
}

int ImageRasterizer::getNumGlyphs() const
{
	return length;
}

} // font
} // vemo
