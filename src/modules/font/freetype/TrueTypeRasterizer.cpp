#include "TrueTypeRasterizer.h"

#include "FreeTypeLock.h"
#include "core/Exception.h"

#include FT_GLYPH_H
#include FT_OUTLINE_H

#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace vemo
{
namespace font
{
namespace freetype
{

namespace
{

// 26.6 fixed point to whole pixels, rounding down (the shift keeps the sign).
int wholePixels(FT_Pos v)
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

// The most that the RGBA bitmaps of a font's 256 glyphs may take, and so also any one
// glyph. The graphics module keeps a surface of the same size beside each of them.
const int64_t GLYPH_BUDGET = (int64_t) 1 << 30;

// The bytes of the RGBA bitmap that rendering an outline of this control box makes: its
// pixel-aligned box, with a pixel to spare each way for the renderer's own rounding.
int64_t bitmapBytes(const FT_BBox &box)
{
	int64_t w = ((int64_t) box.xMax - box.xMin) / 64 + 2;
	int64_t h = ((int64_t) box.yMax - box.yMin) / 64 + 2;
	return w * h * 4;
}

// The bytes of the bitmap for the glyph just loaded into the face's slot, or 0 when its
// size is only known once it has been rendered.
int64_t loadedBytes(FT_Face face)
{
	FT_GlyphSlot slot = face->glyph;
	if (slot->format == FT_GLYPH_FORMAT_OUTLINE)
	{
		FT_BBox box;
		FT_Outline_Get_CBox(&slot->outline, &box);
		return bitmapBytes(box);
	}
	if (slot->format == FT_GLYPH_FORMAT_BITMAP)
		return (int64_t) slot->bitmap.width * slot->bitmap.rows * 4;
	return 0;
}

// Whether the 256 glyphs at the face's current size fit the budget. Each glyph's outline
// is loaded (not rendered) and measured: the face's own bounding box would settle most
// sizes at once, but fonts whose box is wrong are not rare, and a box that is too small
// would let every size through.
bool glyphsFit(FT_Face face)
{
	int64_t total = 0;
	for (FT_ULong code = 0; code < 256; code++)
	{
		if (FT_Load_Glyph(face, FT_Get_Char_Index(face, code), FT_LOAD_DEFAULT) != 0)
			continue; // reported when the glyph is rendered
		total += loadedBytes(face);
		if (total > GLYPH_BUDGET)
			return false;
	}
	return true;
}

} // anonymous namespace

TrueTypeRasterizer::TrueTypeRasterizer(FT_Library library, Data *data, int size, Object *owner)
	: face(nullptr), data(data), owner(owner)
{
	// FreeType takes the size as unsigned and quietly clamps it, so a negative one
	// would ask for glyphs tens of thousands of pixels high. 0 it takes as 1.
	if (size < 0 || size > 0xFFFF)
		throw Exception("TrueTypeFont Loading error: invalid size %d\n", size);

	std::lock_guard<std::mutex> lock(freeTypeMutex());
	data->retain();
	if (FT_New_Memory_Face(library, (const FT_Byte *) data->getData(), data->getSize(), 0, &face) != 0)
	{
		data->release();
		throw Exception("TrueTypeFont Loading error: FT_New_Face failed (there is probably a problem with your font file)\n");
	}

	FT_Set_Pixel_Sizes(face, size, size);

	// Refused before any glyph is rendered: at a size such as 8192 the glyphs alone would
	// take tens of gigabytes.
	if (!glyphsFit(face))
	{
		FT_Done_Face(face);
		data->release();
		throw Exception("TrueTypeFont Loading error: size %d is too large for memory\n", size);
	}

	const FT_Size_Metrics &m = face->size->metrics;
	advance = wholePixels(m.max_advance);
	ascent = wholePixels(m.ascender);
	descent = wholePixels(m.descender);
	height = wholePixels(m.height);

	if (owner != nullptr)
		owner->retain();
}

TrueTypeRasterizer::~TrueTypeRasterizer()
{
	{
		std::lock_guard<std::mutex> lock(freeTypeMutex());
		FT_Done_Face(face);
	}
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
	// The face (shared by every Lua state that holds this rasteriser) and the library's
	// renderer are used by one thread at a time.
	std::lock_guard<std::mutex> lock(freeTypeMutex());
	FT_UInt index = FT_Get_Char_Index(face, glyph);

	if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0)
		throw Exception("TrueTypeFont Loading vm->error: FT_Load_Glyph failed\n");

	// Codes above 255 were not measured with the rest.
	if (loadedBytes(face) > GLYPH_BUDGET)
		throw Exception("TrueTypeFont Loading vm->error: glyph %d is too large for memory\n", glyph);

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
	if ((int64_t) bitmap.width * bitmap.rows * 4 > GLYPH_BUDGET)
	{
		FT_Done_Glyph(ftglyph);
		throw Exception("TrueTypeFont Loading vm->error: glyph %d is too large for memory\n", glyph);
	}

	GlyphMetrics m;
	m.height = (int) bitmap.rows;
	m.width = (int) bitmap.width;
	m.advance = wholePixels(gm.horiAdvance);
	m.bearingX = wholePixels(gm.horiBearingX);
	m.bearingY = wholePixels(gm.horiBearingY);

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
