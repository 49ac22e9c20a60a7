/*
 * Collects one rasteriser's glyphs in an array filled completely by the constructor, so lookups
 * are plain indexing and the destructor can release each slot unchecked.
 */
#include "FontData.h"

namespace vemo
{
namespace font
{

FontData::FontData(Rasterizer *rasterizer) : glyphs(new GlyphData *[NUM_GLYPHS]), rasterizer(rasterizer)
{
	// Retained after the array is allocated: if that allocation throws, there is no reference to
	// give back.
	rasterizer->retain();
	int made = 0;
	try
	{
		// made counts the finished slots: if code 65 throws, slots 0 to 64 are released.
		for (; made < NUM_GLYPHS; made++)
			glyphs[made] = rasterizer->getGlyphData((unsigned short) made);
	}
	catch (...)
	{
		// The destructor does not run for a constructor that throws.
		for (int i = 0; i < made; i++)
			glyphs[i]->release();
		delete[] glyphs;
		rasterizer->release();
		throw;
	}
}

FontData::~FontData()
{
	for (int i = 0; i < NUM_GLYPHS; i++)
		glyphs[i]->release();
	delete[] glyphs;
	rasterizer->release();
}

void *FontData::getData() const
{
	return glyphs;
}

int FontData::getSize() const
{
	return NUM_GLYPHS;
}

GlyphData *FontData::getGlyphData(unsigned short glyph) const
{
	if (glyph >= NUM_GLYPHS)
		return nullptr;
	return glyphs[glyph];
}

int FontData::getHeight() const
{
	return rasterizer->getHeight();
}

} // font
} // vemo
