// Text: TrueType glyphs compared with FreeType's own coverage blitted by the test, and the
// placement of lines, wraps and alignments with an image font whose every advance is 10.
#include "paths.h"
#include "screen.h"

#include "boot/embedded.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

VEMO_EMBEDDED(vera_ttf)

using namespace graphicstest;

namespace
{

struct Glyph
{
	SDL_Surface *surface = nullptr;
	int advance = 0, bearingX = 0, bearingY = 0;
};

// A font the test builds itself: 256 glyph surfaces whose bytes are r, g, b, a in memory.
struct OracleFont
{
	int height = 0;
	Glyph glyphs[256];

	~OracleFont()
	{
		for (Glyph &g : glyphs)
			if (g.surface)
				SDL_FreeSurface(g.surface);
	}

	static SDL_Surface *rgbaSurface(int w, int h)
	{
		return SDL_CreateRGBSurface(SDL_SRCALPHA, w, h, 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
	}

	// One line, pen arithmetic in whole pixels from the first glyph's bitmap at x.
	void print(SDL_Surface *o, const std::string &s, int x, int y) const
	{
		if (s.empty())
			return;
		int pen = -glyphs[(unsigned char) s[0]].bearingX;
		for (unsigned char c : s)
		{
			const Glyph &g = glyphs[c];
			if (g.surface && g.surface->w > 0 && g.surface->h > 0)
				blit(g.surface, nullptr, o, pen + g.bearingX + x, height - g.bearingY + y);
			pen += g.advance;
		}
	}
};

// White glyphs whose alpha is FreeType's coverage, straight from FreeType.
void loadTrueType(OracleFont &f, int size)
{
	FT_Library lib;
	ASSERT_EQ(0, FT_Init_FreeType(&lib));
	FT_Face face;
	ASSERT_EQ(0, FT_New_Memory_Face(lib, vemo::embedded::vera_ttf, (FT_Long) vemo::embedded::vera_ttf_size, 0,
									&face));
	FT_Set_Pixel_Sizes(face, size, size);
	f.height = (int) (face->size->metrics.height >> 6);
	for (int c = 0; c < 256; c++)
	{
		ASSERT_EQ(0, FT_Load_Glyph(face, FT_Get_Char_Index(face, c), FT_LOAD_DEFAULT));
		FT_Glyph glyph;
		ASSERT_EQ(0, FT_Get_Glyph(face->glyph, &glyph));
		ASSERT_EQ(0, FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1));
		const FT_Bitmap &b = ((FT_BitmapGlyph) glyph)->bitmap;
		Glyph &g = f.glyphs[c];
		g.advance = (int) (face->glyph->metrics.horiAdvance >> 6);
		g.bearingX = (int) (face->glyph->metrics.horiBearingX >> 6);
		g.bearingY = (int) (face->glyph->metrics.horiBearingY >> 6);
		g.surface = OracleFont::rgbaSurface(b.width, b.rows);
		for (unsigned y = 0; y < b.rows; y++)
		{
			for (unsigned x = 0; x < b.width; x++)
			{
				Uint8 *p = (Uint8 *) g.surface->pixels + y * g.surface->pitch + x * 4;
				p[0] = p[1] = p[2] = 255;
				p[3] = b.buffer[y * b.pitch + x];
			}
		}
		FT_Done_Glyph(glyph);
	}
	FT_Done_Face(face);
	FT_Done_FreeType(lib);
}

// The image font: 15 pixels tall, glyphs 9 wide with one spacer column after each, so every
// advance is 10 and every bearing 0. The newline is one of its glyphs.
const char *GLYPHS = " abc\nx";

const char *IMAGE_FONT = "local glyphs = ' abc\\nx'"
						 " local d = vemo.image.newImageData(1 + 10 * #glyphs, 15)"
						 " d:mapPixel(function(x, y)"
						 "   if x % 10 == 0 then return 255, 0, 255, 255 end"
						 "   local k = math.floor(x / 10)"
						 "   return 40 * k + 20, (x % 10) * 20, y * 15, 128 + y * 8"
						 " end)"
						 " tiles = vemo.graphics.newImageFont(d, glyphs) ";

void loadImageFont(OracleFont &f)
{
	f.height = 15;
	for (int k = 0; GLYPHS[k] != 0; k++)
	{
		Glyph &g = f.glyphs[(unsigned char) GLYPHS[k]];
		g.advance = 10;
		g.surface = OracleFont::rgbaSurface(9, 15);
		for (int y = 0; y < 15; y++)
		{
			for (int i = 0; i < 9; i++)
			{
				Uint8 *p = (Uint8 *) g.surface->pixels + y * g.surface->pitch + i * 4;
				p[0] = (Uint8) (40 * k + 20);
				p[1] = (Uint8) ((i + 1) * 20);
				p[2] = (Uint8) (y * 15);
				p[3] = (Uint8) (128 + y * 8);
			}
		}
	}
	// The last glyph meets the end of the list before its spacer.
	f.glyphs[(unsigned char) 'x'].advance = 9;
}

struct Case
{
	const char *lua;
	std::function<void(SDL_Surface *)> oracle;
};

void runCases(Runtime &rt, const std::vector<Case> &cases)
{
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.lua);
		ASSERT_TRUE(rt.run("local g = vemo.graphics g.clear() " + std::string(c.lua)));
		SDL_Surface *o = oracle();
		c.oracle(o);
		EXPECT_TRUE(sameFrame(o));
		SDL_FreeSurface(o);
	}
}

// Line r of a text printed at y, each step in single precision as the renderer takes it.
int lineY(float r, float height, float lineHeight, float y)
{
	float h = height / lineHeight;
	float a = r * h;
	float b = a * lineHeight;
	return (int) (b + y);
}

} // anonymous namespace

TEST(GraphicsText, TrueTypeGlyphsAreFreeTypeCoverageBlittedWithWholePixelPens)
{
	Runtime rt;
	OracleFont v12, v20;
	loadTrueType(v12, 12);
	loadTrueType(v20, 20);
	std::string high;
	for (int c = 128; c < 256; c += 9)
		high += (char) c;

	std::vector<Case> cases = {
		// The first print installs the built-in font at size 12; the colour does not tint it.
		{"g.setColor(255, 0, 0, 40) g.print('Hello, World! {gy}', 10, 20)",
		 [&](SDL_Surface *o) { v12.print(o, "Hello, World! {gy}", 10, 20); }},
		{"g.setFont(20) g.print('AVAV fi Wj', 5.9, 100.2) g.print('', 0, 0)",
		 [&](SDL_Surface *o) { v20.print(o, "AVAV fi Wj", 5, 100); }},
		// Bytes 128 and above use the glyphs of codes 128 to 255.
		{"local s = '' for c = 128, 255, 9 do s = s .. string.char(c) end g.setFont(20) g.print(s, 2, 50)",
		 [&](SDL_Surface *o) { v20.print(o, high, 2, 50); }},
		// Text is never turned or scaled; with an angle it is one line, newlines as glyphs.
		{"g.setFont(20) g.print('Tilt', 30, 40, 1.2) g.print('Tilt', 30, 80, 0, 3)"
		 " g.print('Tilt', 30, 120, 2, 3, 0.5) g.print('a\\nb', 30, 160, 0.1)",
		 [&](SDL_Surface *o) {
			 v20.print(o, "Tilt", 30, 40);
			 v20.print(o, "Tilt", 30, 80);
			 v20.print(o, "Tilt", 30, 120);
			 v20.print(o, "a\nb", 30, 160);
		 }},
		// Lines split at newlines; empty lines take their number, a final newline adds none.
		{"g.setFont(20) g.print('ab\\n\\ncd\\n', 5, 7)",
		 [&](SDL_Surface *o) {
			 v20.print(o, "ab", 5, 7);
			 v20.print(o, "cd", 5, lineY(2, (float) v20.height, 1.25f, 7));
		 }},
	};
	runCases(rt, cases);
}

TEST(GraphicsText, LinesWrapAtTheLastSpaceAndAlignWithinTheLimit)
{
	Runtime rt;
	ASSERT_TRUE(rt.run(IMAGE_FONT + std::string("vemo.graphics.setFont(tiles)")));
	OracleFont f;
	loadImageFont(f);

	std::vector<Case> cases = {
		{"g.print('a\\n\\nb', 0, 0) g.print('c\\n', 100, 0)",
		 [&](SDL_Surface *o) {
			 f.print(o, "a", 0, 0);
			 f.print(o, "b", 0, 30);
			 f.print(o, "c", 100, 0);
		 }},
		// With an angle the newline is an ordinary glyph.
		{"g.print('a\\nb', 3, 4, 0.5)", [&](SDL_Surface *o) { f.print(o, "a\nb", 3, 4); }},
		{"g.printf('a b c', 0, 0, 0)",
		 [&](SDL_Surface *o) {
			 f.print(o, "a", 0, 0);
			 f.print(o, "b", 0, 15);
			 f.print(o, "c", 0, 30);
		 }},
		// The byte that makes the line too wide wraps it: 25 and 40 break, 50 does not.
		{"g.printf('aa bb', 0, 0, 25) g.printf('aa bb', 100, 0, 40) g.printf('aa bb', 200, 0, 50)",
		 [&](SDL_Surface *o) {
			 f.print(o, "aa", 0, 0);
			 f.print(o, "bb", 0, 15);
			 f.print(o, "aa", 100, 0);
			 f.print(o, "bb", 100, 15);
			 f.print(o, "aa bb", 200, 0);
		 }},
		// A line without a space is never broken.
		{"g.printf('abcabc', 0, 50, 20)", [&](SDL_Surface *o) { f.print(o, "abcabc", 0, 50); }},
		// After a wrap the running width misses the advance of the byte that caused it.
		// (so "a a" stays on line 1 although it is 30 wide).
		{"g.printf('aa a a', 0, 0, 25)",
		 [&](SDL_Surface *o) {
			 f.print(o, "aa", 0, 0);
			 f.print(o, "a a", 0, 15);
		 }},
		// Centred: ceil((100 - 20) / 2 + 10) = 50; right: (100 - 20) + 10 = 90.
		{"g.printf('ab', 10, 0, 100, 'center') g.printf('ab', 10, 20, 100, 'right')"
		 " g.printf('abc', 10.5, 40.5, 100, 'center') g.printf('ab', 10, 60, 100, 'left')",
		 [&](SDL_Surface *o) {
			 f.print(o, "ab", 50, 0);
			 f.print(o, "ab", 90, 20);
			 f.print(o, "abc", 46, 41);
			 f.print(o, "ab", 10, 60);
		 }},
		// A final newline prints nothing more; a leading one starts on line 1.
		{"g.printf('a\\n', 0, 0, 100) g.printf('\\nb', 50, 0, 100) g.printf('b\\n\\nc', 100, 0, 100)",
		 [&](SDL_Surface *o) {
			 f.print(o, "a", 0, 0);
			 f.print(o, "b", 50, 15);
			 f.print(o, "b", 100, 0);
			 f.print(o, "c", 100, 30);
		 }},
		// Whatever the line height factor, the step is the font's height.
		{"tiles:setLineHeight(2) g.print('a\\nb', 0, 0) g.printf('a b', 50, 0, 0) tiles:setLineHeight(1.25)",
		 [&](SDL_Surface *o) {
			 f.print(o, "a", 0, 0);
			 f.print(o, "b", 0, lineY(1, 15, 2, 0));
			 f.print(o, "a", 50, 0);
			 f.print(o, "b", 50, lineY(1, 15, 2, 0));
		 }},
		// A line height of 0 places lines nowhere: nothing is drawn, nothing breaks.
		{"tiles:setLineHeight(0) g.print('a\\nb', 0, 0) g.printf('a b', 0, 0, 0) tiles:setLineHeight(1.25)",
		 [&](SDL_Surface *) {}},
		{"g.print('ab', 0/0, 5) g.printf('ab', 5, 1/0, 100, 'center') g.printf('ab', 5, 5, 0/0, 'right')",
		 [&](SDL_Surface *) {}},
	};
	runCases(rt, cases);
}

TEST(GraphicsText, AFontMadeBeforeTheScreenPrintsNothing)
{
	Runtime rt(false);
	ASSERT_TRUE(rt.run("local f = vemo.graphics.newFont(12) vemo.graphics.setFont(f)"
					   " assert(vemo.graphics.setMode(320, 240)) vemo.graphics.clear()"
					   " vemo.graphics.print('Hello', 10, 10) vemo.graphics.printf('Hello', 10, 10, 100)"));
	SDL_Surface *o = oracle();
	EXPECT_TRUE(sameFrame(o));
	SDL_FreeSurface(o);
}

namespace
{

// Image fonts whose glyphs are 1 to 24 pixels wide ('A' to 'X'), of the given height: rows
// wholly opaque, rows of every alpha, transparent pixels. The formulas are the Lua
// function's below; green is odd, so no pixel is the spacer's colour.
const int NARROWEST = 1, WIDEST = 24;

void pixelOf(int k, int i, int y, Uint8 *p)
{
	p[0] = (Uint8) ((k * 40 + i * 7) % 256);
	p[1] = (Uint8) ((y * 16 + i * 2 + 1) % 256);
	p[2] = (Uint8) ((k * 13 + y) % 256);
	p[3] = (Uint8) (y % 3 == 0 ? 255 : (i + y + k) % 4 == 0 ? 0 : ((i + y) * 29 + k) % 256);
}

const char *WIDTHS_FONT = "function widthsfont(h)"
						  "  local kof, iof, x = {}, {}, 1"
						  "  for k = 0, 23 do for i = 0, k do kof[x], iof[x] = k, i x = x + 1 end x = x + 1 end"
						  "  local d = vemo.image.newImageData(x, h)"
						  "  d:mapPixel(function(x, y)"
						  "    local k, i = kof[x], iof[x]"
						  "    if not k then return 255, 0, 255, 255 end"
						  "    local a = ((i + y) * 29 + k) % 256"
						  "    if (i + y + k) % 4 == 0 then a = 0 end"
						  "    if y % 3 == 0 then a = 255 end"
						  "    return (k * 40 + i * 7) % 256, (y * 16 + i * 2 + 1) % 256, (k * 13 + y) % 256, a"
						  "  end)"
						  "  return vemo.graphics.newImageFont(d, 'ABCDEFGHIJKLMNOPQRSTUVWX')"
						  "end ";

void loadWidthsFont(OracleFont &f, int h)
{
	f.height = h;
	for (int k = 0; k < WIDEST - NARROWEST + 1; k++)
	{
		Glyph &g = f.glyphs['A' + k];
		g.surface = OracleFont::rgbaSurface(k + 1, h);
		for (int y = 0; y < h; y++)
			for (int i = 0; i <= k; i++)
				pixelOf(k, i, y, (Uint8 *) g.surface->pixels + y * g.surface->pitch + i * 4);
	}
}

} // anonymous namespace

// Glyph surfaces are padded with transparent columns for the blend's sake: every glyph of
// the built-in font at several sizes and of image fonts of every glyph width, printed over
// a random picture at positions past each edge of an odd-sized screen, gives what SDL's
// blit of the unpadded bitmap gives.
TEST(GraphicsText, PaddedGlyphsDrawAsTheirBitmaps)
{
	Runtime rt;
	ASSERT_TRUE(rt.run(WIDTHS_FONT + std::string("assert(vemo.graphics.setMode(45, 29))")));
	const int xs[] = {-30, -9, -3, -1, 0, 2, 5, 13, 40, 44, 45};
	const int ys[] = {-5, 0, 7, 25};
	std::string positions = "positions = {";
	for (int x : xs)
		for (int y : ys)
			positions += "{" + std::to_string(x) + ", " + std::to_string(y) + "}, ";
	ASSERT_TRUE(rt.run(positions + "}"));

	struct Font
	{
		std::string name, lua;
		std::function<void(OracleFont &)> load;
		int first, last;
	};
	std::vector<Font> fonts;
	for (int size : {8, 12, 20, 37})
		fonts.push_back({"built-in at " + std::to_string(size), "vemo.graphics.newFont(" + std::to_string(size) + ")",
						 [size](OracleFont &f) { loadTrueType(f, size); }, 1, 255});
	for (int h : {1, 15, 40})
		fonts.push_back({"image font " + std::to_string(h) + " tall", "widthsfont(" + std::to_string(h) + ")",
						 [h](OracleFont &f) { loadWidthsFont(f, h); }, 'A', 'A' + WIDEST - NARROWEST});

	std::mt19937 rng(64);
	for (const Font &font : fonts)
	{
		SCOPED_TRACE(font.name);
		OracleFont oracleFont;
		font.load(oracleFont);
		ASSERT_TRUE(rt.run("vemo.graphics.setFont(" + font.lua + ")"));
		eachPath([&](Path) {
			for (int c = font.first; c <= font.last; c++)
			{
				SDL_Surface *screen = SDL_GetVideoSurface();
				for (int y = 0; y < screen->h; y++)
					for (int x = 0; x < screen->w; x++)
						((Uint16 *) ((Uint8 *) screen->pixels + y * screen->pitch))[x] = (Uint16) rng();
				SDL_Surface *o = oracle();
				SDL_BlitSurface(screen, nullptr, o, nullptr);
				// With an angle the line is one line: a newline is a glyph too.
				ASSERT_TRUE(rt.run("local s = string.char(" + std::to_string(c)
								   + ") for _, p in ipairs(positions) do vemo.graphics.print(s, p[1], p[2], 0) end"));
				for (int x : xs)
					for (int y : ys)
						oracleFont.print(o, std::string(1, (char) c), x, y);
				EXPECT_TRUE(sameFrame(o)) << "glyph " << c;
				SDL_FreeSurface(o);
			}
		});
	}
}
