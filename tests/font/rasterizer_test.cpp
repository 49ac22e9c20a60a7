// Glyph data, font data and both rasterisers. The TrueType glyphs are checked against
// FreeType called directly on the same font and size.
#include "boot/resources.h"
#include "core/Exception.h"
#include "font/FontData.h"
#include "font/GlyphData.h"
#include "font/ImageRasterizer.h"
#include "font/freetype/Font.h"
#include "font/freetype/TrueTypeRasterizer.h"
#include "image/sdl/ImageData.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace vemo;
using namespace vemo::font;
using vemo::image::pixel;
using SdlImageData = vemo::image::sdl::ImageData;

namespace
{

template <typename T>
struct Ref
{
	T *p;
	explicit Ref(T *p) : p(p) {}
	~Ref()
	{
		if (p)
			p->release();
	}
	T *operator->() const { return p; }
	T *get() const { return p; }
};

std::string message(const std::function<void()> &f)
{
	try
	{
		f();
	}
	catch (const Exception &e)
	{
		return e.what();
	}
	return "(nothing thrown)";
}

const Resource &vera()
{
	for (const Resource *r = resources; r->name != nullptr; r++)
		if (std::string(r->name) == "_vera_ttf")
			return *r;
	throw Exception("no built-in font");
}

const pixel SPACER = {255, 0, 255, 255};

// A picture of w x h whose row 0 has the spacer colour at the given columns; every other
// pixel (x, y) is x, y, 7, 255, so a glyph's pixels tell where they were cut from.
SdlImageData *picture(int w, int h, const std::vector<int> &spacers)
{
	SdlImageData *img = new SdlImageData(w, h);
	for (int y = 0; y < h; y++)
		for (int x = 0; x < w; x++)
			img->setPixel(x, y, pixel{(unsigned char) x, (unsigned char) y, 7, 255});
	for (int x : spacers)
		img->setPixel(x, 0, SPACER);
	return img;
}

std::vector<unsigned short> codes(const std::string &s)
{
	std::vector<unsigned short> c;
	for (unsigned char ch : s)
		c.push_back(ch);
	return c;
}

struct Cut
{
	unsigned short code;
	int x;       // first column in the picture
	int width;
	int advance;
};

void expectCut(const ImageRasterizer &r, int height, const Cut &c)
{
	SCOPED_TRACE(std::string("code ") + std::to_string(c.code));
	Ref<GlyphData> g(r.getGlyphData(c.code));
	EXPECT_EQ(c.code, g->getGlyph());
	EXPECT_EQ(c.width, g->getWidth());
	EXPECT_EQ(height, g->getHeight());
	EXPECT_EQ(c.advance, g->getAdvance());
	EXPECT_EQ(0, g->getBearingX());
	EXPECT_EQ(0, g->getBearingY());
	EXPECT_EQ(GlyphData::FORMAT_RGBA, g->getFormat());
	if (c.width == 0 || height == 0)
	{
		EXPECT_EQ(nullptr, g->getData());
		EXPECT_EQ(0, g->getSize());
		return;
	}
	ASSERT_EQ(c.width * height * 4, g->getSize());
	const unsigned char *b = (const unsigned char *) g->getData();
	for (int y = 0; y < height; y++)
	{
		for (int x = 0; x < c.width; x++)
		{
			const unsigned char *p = b + (y * c.width + x) * 4;
			EXPECT_EQ(c.x + x, p[0]) << x << "," << y;
			EXPECT_EQ(y, p[1]);
			EXPECT_EQ(7, p[2]);
			EXPECT_EQ(255, p[3]);
		}
	}
}

} // anonymous namespace

TEST(GlyphData, BitmapSizes)
{
	struct Case
	{
		int width, height;
		GlyphData::Format format;
		int size;
	};
	const Case cases[] = {
		{3, 2, GlyphData::FORMAT_RGBA, 24},
		{3, 2, GlyphData::FORMAT_LUMINANCE_ALPHA, 12},
		{0, 5, GlyphData::FORMAT_RGBA, 0},
		{5, 0, GlyphData::FORMAT_RGBA, 0},
		{-3, 2, GlyphData::FORMAT_RGBA, 0},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
		GlyphMetrics m = {c.height, c.width, 9, -1, 4};
		Ref<GlyphData> g(new GlyphData(66, m, c.format));
		EXPECT_EQ(c.size, g->getSize());
		EXPECT_EQ(c.size == 0, g->getData() == nullptr);
		EXPECT_EQ(9, g->getAdvance());
		EXPECT_EQ(-1, g->getBearingX());
		EXPECT_EQ(4, g->getBearingY());
	}
	GlyphMetrics huge = {40000, 40000, 0, 0, 0};
	EXPECT_NE("(nothing thrown)", message([&] { delete new GlyphData(1, huge, GlyphData::FORMAT_RGBA); }));
}

TEST(ImageRasterizer, CutsGlyphsAlongTheTopRow)
{
	// Spacers at 0, 4, 5 and 9 of a 10-wide picture: runs 1..3 and 6..8.
	struct Case
	{
		std::string glyphs;
		std::vector<Cut> cuts;
	};
	const Case cases[] = {
		// The list ends before the picture: the last glyph keeps spacing 0.
		{"ab", {{'a', 1, 3, 5}, {'b', 6, 3, 3}}},
		// The picture ends first: b gets the trailing spacer run, c nothing.
		{"abc", {{'a', 1, 3, 5}, {'b', 6, 3, 4}, {'c', 0, 0, 0}}},
		{"abcdef", {{'b', 6, 3, 4}, {'d', 0, 0, 0}, {'f', 0, 0, 0}}},
		// A repeated code takes its later run and the last spacing set for it.
		{"aa", {{'a', 6, 3, 5}}},
		{"aaa", {{'a', 6, 3, 4}}},
		{"", {{'a', 0, 0, 0}}},
		// Codes the list does not name are empty, also those past the tables.
		{"ab", {{'z', 0, 0, 0}, {0, 0, 0, 0}, {255, 0, 0, 0}, {256, 0, 0, 0}, {65535, 0, 0, 0}}},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE("glyphs \"" + c.glyphs + "\"");
		Ref<SdlImageData> img(picture(10, 3, {0, 4, 5, 9}));
		std::vector<unsigned short> list = codes(c.glyphs);
		ImageRasterizer *r = new ImageRasterizer(img.get(), list.data(), (int) list.size());
		EXPECT_EQ(3, r->getHeight());
		EXPECT_EQ(3, r->getLineHeight());
		EXPECT_EQ((int) list.size(), r->getNumGlyphs());
		for (const Cut &cut : c.cuts)
			expectCut(*r, 3, cut);
		r->release();
	}
}

TEST(ImageRasterizer, ClearsTheSpacerColourEverywhere)
{
	Ref<SdlImageData> img(picture(6, 3, {0, 3}));
	// Spacer-coloured pixels below row 0, one inside a glyph's area.
	img->setPixel(1, 2, SPACER);
	img->setPixel(3, 1, SPACER);
	// Nearly the spacer colour: only an exact match counts.
	img->setPixel(2, 2, pixel{255, 0, 255, 254});
	std::vector<unsigned short> list = codes("xy");
	Ref<ImageRasterizer> r(new ImageRasterizer(img.get(), list.data(), 2));

	int spacers = 0;
	for (int y = 0; y < 3; y++)
		for (int x = 0; x < 6; x++)
		{
			pixel p = img->getPixel(x, y);
			spacers += std::memcmp(&p, &SPACER, 4) == 0;
		}
	EXPECT_EQ(0, spacers);
	const int cleared[][2] = {{0, 0}, {3, 0}, {1, 2}, {3, 1}};
	for (auto &c : cleared)
		EXPECT_EQ(0, img->getPixel(c[0], c[1]).a) << c[0] << "," << c[1];
	EXPECT_EQ(254, img->getPixel(2, 2).a);

	// The glyph shows the cleared pixel as 0, 0, 0, 0 and the others as they were.
	Ref<GlyphData> x(r->getGlyphData('x'));
	ASSERT_EQ(2, x->getWidth());
	const unsigned char *b = (const unsigned char *) x->getData();
	const unsigned char none[4] = {0, 0, 0, 0};
	const unsigned char near[4] = {255, 0, 255, 254};
	EXPECT_EQ(0, std::memcmp(b + (2 * 2 + 0) * 4, none, 4));
	EXPECT_EQ(0, std::memcmp(b + (2 * 2 + 1) * 4, near, 4));

	// Later changes of the picture show in glyphs cut later.
	img->setPixel(4, 1, pixel{255, 0, 0, 255});
	Ref<GlyphData> y(r->getGlyphData('y'));
	const unsigned char red[4] = {255, 0, 0, 255};
	EXPECT_EQ(0, std::memcmp((const unsigned char *) y->getData() + (1 * 2 + 0) * 4, red, 4));
}

TEST(ImageRasterizer, AtMost256Glyphs)
{
	// 300 one-pixel glyphs, each followed by one spacer column.
	std::vector<int> spacers;
	for (int x = 0; x <= 600; x += 2)
		spacers.push_back(x);
	Ref<SdlImageData> img(picture(601, 1, spacers));
	// Codes 0..255 and then 0..43 again, which would move the first 44 if they counted.
	std::vector<unsigned short> list;
	for (int i = 0; i < 300; i++)
		list.push_back((unsigned short) (i % 256));
	Ref<ImageRasterizer> r(new ImageRasterizer(img.get(), list.data(), (int) list.size()));
	// The red channel of a 1-row picture keeps only the low 8 bits of x.
	Ref<GlyphData> first(r->getGlyphData(0));
	EXPECT_EQ(1, ((unsigned char *) first->getData())[0]);
	EXPECT_EQ(1, first->getWidth());
	Ref<GlyphData> last(r->getGlyphData(255));
	EXPECT_EQ((2 * 255 + 1) & 0xFF, ((unsigned char *) last->getData())[0]);
	// The scan stops before it passes the spacer after the 256th glyph.
	EXPECT_EQ(1, last->getAdvance());
}

TEST(ImageRasterizer, CodesPastTheTablesKeepTheirRuns)
{
	Ref<SdlImageData> img(picture(10, 1, {0, 4, 5, 9}));
	unsigned short list[] = {300, 'b'};
	Ref<ImageRasterizer> r(new ImageRasterizer(img.get(), list, 2));
	expectCut(*r.get(), 1, {'b', 6, 3, 3});
	expectCut(*r.get(), 1, {300, 0, 0, 0});
}

TEST(ImageRasterizer, PictureWithoutPixels)
{
	const int sizes[][2] = {{0, 0}, {0, 4}, {4, 0}};
	for (auto &s : sizes)
	{
		SCOPED_TRACE(std::to_string(s[0]) + "x" + std::to_string(s[1]));
		Ref<SdlImageData> img(new SdlImageData(s[0], s[1]));
		std::vector<unsigned short> list = codes("ab");
		Ref<ImageRasterizer> r(new ImageRasterizer(img.get(), list.data(), 2));
		EXPECT_EQ(s[1], r->getHeight());
		expectCut(*r.get(), s[1], {'a', 0, 0, 0});
		Ref<FontData> fd(new FontData(r.get()));
		EXPECT_EQ(256, fd->getSize());
	}
}

TEST(ImageRasterizer, KeepsItsPictureAlive)
{
	SdlImageData *img = picture(10, 2, {0, 4, 5, 9});
	std::vector<unsigned short> list = codes("ab");
	ImageRasterizer *r = new ImageRasterizer(img, list.data(), 2);
	EXPECT_EQ(2, img->getReferenceCount());
	img->release();
	list.assign(2, 0); // the list is not read after construction
	expectCut(*r, 2, {'b', 6, 3, 3});
	r->release();
}

namespace
{

// Counts the glyphs it makes and fails at one code.
struct FailingRasterizer : public Rasterizer
{
	int failAt;
	mutable int made = 0;
	explicit FailingRasterizer(int failAt) : failAt(failAt) { height = 11; }
	int getLineHeight() const override { return 13; }
	int getNumGlyphs() const override { return 256; }
	GlyphData *getGlyphData(unsigned short glyph) const override
	{
		if (glyph == failAt)
			throw Exception("no glyph %d", glyph);
		made++;
		GlyphMetrics m = {2, 2, glyph, 0, 0};
		return new GlyphData(glyph, m, GlyphData::FORMAT_RGBA);
	}
	void setHeight(int h) { height = h; }
};

} // anonymous namespace

TEST(FontData, HoldsAllCodesAndItsRasterizer)
{
	FailingRasterizer *r = new FailingRasterizer(-1);
	FontData *fd = new FontData(r);
	EXPECT_EQ(2, r->getReferenceCount());
	EXPECT_EQ(256, fd->getSize());
	EXPECT_EQ(256, r->made);
	GlyphData **array = (GlyphData **) fd->getData();
	for (int i = 0; i < 256; i++)
	{
		ASSERT_EQ(array[i], fd->getGlyphData((unsigned short) i));
		EXPECT_EQ(i, array[i]->getGlyph());
		EXPECT_EQ(1, array[i]->getReferenceCount());
	}
	EXPECT_EQ(nullptr, fd->getGlyphData(256));
	EXPECT_EQ(nullptr, fd->getGlyphData(65535));

	// The height is the rasteriser's, also later and after its other holder let go.
	r->setHeight(17);
	r->release();
	EXPECT_EQ(17, fd->getHeight());

	// A glyph someone else holds outlives the font data.
	GlyphData *kept = fd->getGlyphData(65);
	kept->retain();
	fd->release();
	EXPECT_EQ(1, kept->getReferenceCount());
	EXPECT_EQ(65, kept->getAdvance());
	kept->release();
}

TEST(FontData, FailedGlyphReleasesEverything)
{
	const int failures[] = {0, 1, 100, 255};
	for (int at : failures)
	{
		SCOPED_TRACE(at);
		Ref<FailingRasterizer> r(new FailingRasterizer(at));
		EXPECT_EQ("no glyph " + std::to_string(at), message([&] { delete new FontData(r.get()); }));
		EXPECT_EQ(at, r->made);
		// The glyphs already made are freed (the leak checker sees the rest).
		EXPECT_EQ(1, r->getReferenceCount());
	}
}

namespace
{

// FreeType on its own, as the oracle.
struct Oracle
{
	FT_Library library = nullptr;
	FT_Face face = nullptr;

	Oracle(const Resource &font, int size)
	{
		EXPECT_EQ(0, FT_Init_FreeType(&library));
		EXPECT_EQ(0, FT_New_Memory_Face(library, (const FT_Byte *) font.data, font.size, 0, &face));
		EXPECT_EQ(0, FT_Set_Pixel_Sizes(face, size, size));
	}
	~Oracle() { FT_Done_FreeType(library); }
};

} // anonymous namespace

TEST(TrueTypeRasterizer, MatchesFreeTypeGlyphForGlyph)
{
	const Resource &font = vera();
	Ref<freetype::Font> module(new freetype::Font());
	EXPECT_STREQ("vemo.font.freetype", module->getName());

	// 0 is FreeType's own business too (it takes it as 1).
	for (int size : {12, 7, 31, 0})
	{
		SCOPED_TRACE("size " + std::to_string(size));
		Oracle o(font, size);
		Ref<MemoryData> data(new MemoryData((void *) font.data, font.size));
		Ref<Rasterizer> r(module->newRasterizer(data.get(), size));

		const FT_Size_Metrics &m = o.face->size->metrics;
		EXPECT_EQ(m.height >> 6, r->getHeight());
		EXPECT_EQ(m.ascender >> 6, r->getAscent());
		EXPECT_EQ(m.descender >> 6, r->getDescent());
		EXPECT_EQ(m.max_advance >> 6, r->getAdvance());
		EXPECT_EQ((int) (r->getHeight() * 1.25), r->getLineHeight());
		EXPECT_EQ(256, r->getNumGlyphs());

		Ref<FontData> fd(module->newFontData(r.get()));
		for (int code = 0; code < 256; code++)
		{
			SCOPED_TRACE("code " + std::to_string(code));
			ASSERT_EQ(0, FT_Load_Glyph(o.face, FT_Get_Char_Index(o.face, code), FT_LOAD_DEFAULT));
			ASSERT_EQ(0, FT_Render_Glyph(o.face->glyph, FT_RENDER_MODE_NORMAL));
			const FT_GlyphSlot slot = o.face->glyph;
			const FT_Bitmap &bm = slot->bitmap;

			GlyphData *g = fd->getGlyphData((unsigned short) code);
			ASSERT_EQ((int) bm.width, g->getWidth());
			ASSERT_EQ((int) bm.rows, g->getHeight());
			EXPECT_EQ(slot->metrics.horiAdvance >> 6, g->getAdvance());
			EXPECT_EQ(slot->metrics.horiBearingX >> 6, g->getBearingX());
			EXPECT_EQ(slot->metrics.horiBearingY >> 6, g->getBearingY());
			EXPECT_EQ(GlyphData::FORMAT_RGBA, g->getFormat());
			EXPECT_EQ(code, g->getGlyph());
			if (bm.width == 0 || bm.rows == 0)
			{
				EXPECT_EQ(nullptr, g->getData());
				EXPECT_EQ(0, g->getSize());
				continue;
			}
			ASSERT_EQ((int) (bm.width * bm.rows * 4), g->getSize());
			const unsigned char *b = (const unsigned char *) g->getData();
			int wrong = 0;
			for (unsigned y = 0; y < bm.rows; y++)
				for (unsigned x = 0; x < bm.width; x++)
				{
					const unsigned char *p = b + (y * bm.width + x) * 4;
					unsigned char c = bm.buffer[y * bm.pitch + x];
					wrong += p[0] != 255 || p[1] != 255 || p[2] != 255 || p[3] != c;
				}
			EXPECT_EQ(0, wrong);
		}

		// The module's glyph function renders the same glyph afresh.
		Ref<GlyphData> a(module->newGlyphData(r.get(), 'A'));
		GlyphData *fa = fd->getGlyphData('A');
		ASSERT_EQ(fa->getSize(), a->getSize());
		EXPECT_NE(fa, a.get());
		EXPECT_EQ(0, std::memcmp(fa->getData(), a->getData(), a->getSize()));
	}
}

TEST(TrueTypeRasterizer, SpaceIsEmptyButAdvances)
{
	const Resource &font = vera();
	Ref<freetype::Font> module(new freetype::Font());
	Ref<MemoryData> data(new MemoryData((void *) font.data, font.size));
	Ref<Rasterizer> r(module->newRasterizer(data.get(), 12));
	Ref<GlyphData> space(r->getGlyphData(' '));
	EXPECT_EQ(nullptr, space->getData());
	EXPECT_EQ(0, space->getSize());
	EXPECT_GT(space->getAdvance(), 0);
}

TEST(TrueTypeRasterizer, KeepsItsDataAndLibraryAlive)
{
	const Resource &font = vera();
	freetype::Font *module = new freetype::Font();
	std::vector<char> copy((const char *) font.data, (const char *) font.data + font.size);
	MemoryData *data = new MemoryData(copy.data(), (int) copy.size());
	Rasterizer *r = module->newRasterizer(data, 12);
	EXPECT_EQ(2, data->getReferenceCount());
	EXPECT_EQ(2, module->getReferenceCount());
	data->release();
	module->release();
	Ref<GlyphData> g(r->getGlyphData('g'));
	EXPECT_GT(g->getSize(), 0);
	r->release();
}

TEST(TrueTypeRasterizer, RefusedFontsReleaseWhatTheyTook)
{
	const Resource &font = vera();
	Ref<freetype::Font> module(new freetype::Font());
	const std::string notfont = "TrueTypeFont Loading error: FT_New_Face failed (there is probably a problem with your font file)\n";

	char junk[] = "not a font at all, just some bytes";
	struct Case
	{
		const char *what;
		void *data;
		int size;
		int pixels;
		std::string error;
	};
	const Case cases[] = {
		{"junk", junk, (int) sizeof(junk), 12, notfont},
		{"empty", junk, 0, 12, notfont},
		{"null", nullptr, 0, 12, notfont},
		{"cut off", (void *) font.data, 100, 12, notfont},
		{"size -1", (void *) font.data, font.size, -1, "TrueTypeFont Loading error: invalid size -1\n"},
		{"size 65536", (void *) font.data, font.size, 65536, "TrueTypeFont Loading error: invalid size 65536\n"},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		Ref<MemoryData> data(new MemoryData(c.data, c.size));
		EXPECT_EQ(c.error, message([&] { module->newRasterizer(data.get(), c.pixels)->release(); }));
		EXPECT_EQ(1, data->getReferenceCount());
		EXPECT_EQ(1, module->getReferenceCount());
	}
}

TEST(FontModule, GlyphStringBytesAreCodes0To255)
{
	Ref<freetype::Font> module(new freetype::Font());
	// Runs at 1 and 3..4 of a 6-wide picture.
	Ref<SdlImageData> img(picture(6, 1, {0, 2, 5}));
	Ref<Rasterizer> r(module->newRasterizer(img.get(), std::string("\xC8\x01", 2)));
	EXPECT_EQ(2, r->getNumGlyphs());
	Ref<GlyphData> g200(module->newGlyphData(r.get(), 200));
	EXPECT_EQ(1, g200->getWidth());
	EXPECT_EQ(2, g200->getAdvance());
	Ref<GlyphData> g1(module->newGlyphData(r.get(), 1));
	EXPECT_EQ(2, g1->getWidth());
	EXPECT_EQ(2, g1->getAdvance());
	Ref<GlyphData> neg(module->newGlyphData(r.get(), (unsigned short) -56));
	EXPECT_EQ(0, neg->getWidth());
}
