#include "TrueTypeRasterizer.h"

#include "core/Exception.h"

#include FT_GLYPH_H

#include <cstdlib>

namespace vemo
{
namespace font
{
namespace freetype
{

namespace
{

// 26.6 fixed point to whole pixels, rounding down (the shift keeps the sign).
int pixels(FT_Pos v)
{
	return (int) (v >> 6);
}

// The coverage (0 to 255) of pixel x of a bitmap row, whatever the bitmap's mode:
// fonts with embedded strikes hand out 1-, 2- or 4-bit or colour bitmaps.
unsigned char coverage(const FT_Bitmap &b, const unsigned char *row, unsigned x)
{
	switch (b.pixel_mode)
	{
	case FT_PIXEL_MODE_GRAY:
		if (b.num_grays > 1 && b.num_grays != 256)
			return (unsigned char) (row[x] * 255 / (b.num_grays - 1));
		return row[x];
	case FT_PIXEL_MODE_MONO:
		return (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
	case FT_PIXEL_MODE_GRAY2:
		return (unsigned char) (((row[x >> 2] >> (6 - 2 * (x & 3))) & 3) * 85);
	case FT_PIXEL_MODE_GRAY4:
		return (unsigned char) (((row[x >> 1] >> (4 - 4 * (x & 1))) & 15) * 17);
	case FT_PIXEL_MODE_BGRA:
		return row[x * 4 + 3];
	default:
		return 0;
	}
}

} // anonymous namespace

TrueTypeRasterizer::TrueTypeRasterizer(FT_Library library, Data *data, int size, Object *owner)
	: face(nullptr), data(data), owner(owner)
{
	// FreeType takes the size as unsigned and quietly clamps it, so a negative one
	// would ask for glyphs tens of thousands of pixels high. 0 it takes as 1.
	if (size < 0 || size > 0xFFFF)
		throw Exception("TrueTypeFont Loading error: invalid size %d\n", size);

	data->retain();
	if (FT_New_Memory_Face(library, (const FT_Byte *) data->getData(), data->getSize(), 0, &face) != 0)
	{
		data->release();
		throw Exception("TrueTypeFont Loading error: FT_New_Face failed (there is probably a problem with your font file)\n");
	}

	FT_Set_Pixel_Sizes(face, size, size);

	const FT_Size_Metrics &m = face->size->metrics;
	advance = pixels(m.max_advance);
	ascent = pixels(m.ascender);
	descent = pixels(m.descender);
	height = pixels(m.height);

	if (owner != nullptr)
		owner->retain();
}

TrueTypeRasterizer::~TrueTypeRasterizer()
{
	FT_Done_Face(face);
	data->release();
	if (owner != nullptr)
		owner->release();
}

int TrueTypeRasterizer::getLineHeight() const
{
	return (int) (getHeight() * 1.25);
}

GlyphData *TrueTypeRasterizer::getGlyphData(unsigned short glyph) const
{
	FT_UInt index = FT_Get_Char_Index(face, glyph);

	if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0)
		throw Exception("TrueTypeFont Loading vm->error: FT_Load_Glyph failed\n");

	FT_Glyph ftglyph;
	if (FT_Get_Glyph(face->glyph, &ftglyph) != 0)
		throw Exception("TrueTypeFont Loading vm->error: FT_Get_Glyph failed\n");

	// On failure FreeType leaves the glyph as it was, still ours to free.
	if (FT_Glyph_To_Bitmap(&ftglyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0)
	{
		FT_Done_Glyph(ftglyph);
		throw Exception("TrueTypeFont Loading vm->error: FT_Glyph_To_Bitmap failed\n");
	}

	const FT_Bitmap &bitmap = ((FT_BitmapGlyph) ftglyph)->bitmap;
	const FT_Glyph_Metrics &gm = face->glyph->metrics;

	GlyphMetrics m;
	m.height = (int) bitmap.rows;
	m.width = (int) bitmap.width;
	m.advance = pixels(gm.horiAdvance);
	m.bearingX = pixels(gm.horiBearingX);
	m.bearingY = pixels(gm.horiBearingY);

	GlyphData *g = nullptr;
	try
	{
		g = new GlyphData(glyph, m, GlyphData::FORMAT_RGBA);
	}
	catch (...)
	{
		FT_Done_Glyph(ftglyph);
		throw;
	}

	unsigned char *out = (unsigned char *) g->getData();
	if (out != nullptr && bitmap.buffer != nullptr)
	{
		// A negative pitch means the rows are stored bottom row first.
		int pitch = std::abs(bitmap.pitch);
		for (unsigned y = 0; y < bitmap.rows; y++)
		{
			unsigned r = bitmap.pitch < 0 ? bitmap.rows - 1 - y : y;
			const unsigned char *row = bitmap.buffer + (size_t) r * pitch;
			for (unsigned x = 0; x < bitmap.width; x++)
			{
				*out++ = 255;
				*out++ = 255;
				*out++ = 255;
				*out++ = coverage(bitmap, row, x);
			}
		}
	}
	else if (out != nullptr)
	{
		for (int k = 0; k < g->getSize(); k += 4)
			out[k] = out[k + 1] = out[k + 2] = 255, out[k + 3] = 0;
	}

	FT_Done_Glyph(ftglyph);
	return g;
}

int TrueTypeRasterizer::getNumGlyphs() const
{
	return 256;
}

} // freetype
} // font
} // vemo
