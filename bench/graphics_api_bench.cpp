// Each case does the same drawing twice: through vemo.graphics from Lua, and in plain C on
// the same libraries, surfaces and pixels. Compare the pairs: vemo/X against direct/X.
#include "harness.h"

#include "boot/embedded.h"

#include <SDL/SDL.h>
#include <SDL/SDL_gfxPrimitives.h>
#include <SDL/SDL_rotozoom.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <cmath>
#include <string>
#include <vector>

VEMO_EMBEDDED(vera_ttf)

namespace
{

// Null until the first setUp, which takes a non-null state to mean that everything else is ready
// too.
lua_State *L = nullptr;

// The functions are globals because bench::call finds them by name. What they draw with stays in
// locals, so a loop pays for few global lookups. LINE and PARAGRAPH are globals that setUp fills
// in.
const char SETUP[] = R"(
	local g = vemo.graphics
	g.setMode(320, 240, false, false, 0)
	local function pattern(w, h)
		local d = vemo.image.newImageData(w, h)
		d:mapPixel(function(x, y) return (x * 37) % 256, (y * 53) % 256, (x * y * 11) % 256, ((x + y) * 29) % 256 end)
		return g.newImage(d)
	end
	local img32, img8, sheet = pattern(32, 32), pattern(8, 8), pattern(64, 64)
	local quads = {}
	for i = 0, 15 do quads[i] = g.newQuad((i % 4) * 16, math.floor(i / 4) * 16, 16, 16, 64, 64) end
	g.setFont(12)
	local draw, drawq, line, circle, print1, printf1 = g.draw, g.drawq, g.line, g.circle, g.print1, g.printf1

	function images32() for i = 1, 1000 do draw(img32, i % 288, (i * 7) % 208) end end
	function images8() for i = 1, 1000 do draw(img8, i % 312, (i * 7) % 232) end end
	function quadsheet() for i = 1, 1000 do drawq(sheet, quads[i % 16], i % 304, (i * 7) % 224) end end
	function rotated() for i = 1, 100 do draw(img32, 100, 80, i * 0.01, 1.5, 1.5, 16, 16) end end
	function texts() for i = 1, 100 do print1(LINE, 0, i % 220) end end
	function paragraphs() for i = 1, 20 do printf1(PARAGRAPH, 10, 0, 200, "left") end end
	function lines() for i = 1, 1000 do line(0, i % 240, 319, 239 - i % 240) end end
	function circles() for i = 1, 1000 do circle("fill", i % 320, (i * 7) % 240, 10, 10) end end
)";

// An array rather than a pointer, so that sizeof(LINE) - 1 gives the text's length without the
// terminating zero.
const char LINE[] = "The quick brown fox jumps over a lazy dog";
const char PARAGRAPH[] = "Text reaches the screen in three steps: a rasteriser turns one character code "
						 "into a glyph bitmap with its metrics, a font asks for the glyphs of all codes once, "
						 "and printing a line is then a loop of blits with integer pen arithmetic, wrapped "
						 "at spaces to a width limit.";

// --- the direct side's own copies ---------------------------------------------------------

Uint32 patternPixel(int x, int y)
{
	// The same formula as mapPixel in SETUP, and the two must stay equal for the pairs to draw
	// equal pixels. Pixel (1, 2) gives r 37, g 106, b 22, a 87, packed as 0x256A1657.
	Uint32 r = (x * 37) % 256, g = (y * 53) % 256, b = (x * y * 11) % 256, a = ((x + y) * 29) % 256;
	return r << 24 | g << 16 | b << 8 | a;
}

SDL_Surface *pattern(int w, int h)
{
	// The masks match the packing in patternPixel, with red in the top byte. SDL_SRCALPHA makes
	// blits blend by each pixel's alpha.
	SDL_Surface *s = SDL_CreateRGBSurface(SDL_SRCALPHA, w, h, 32, 0xFF000000, 0x00FF0000, 0x0000FF00,
										  0x000000FF);
	// Rows are found through pitch, which counts bytes and may be larger than w * 4.
	for (int y = 0; y < h; y++)
		for (int x = 0; x < w; x++)
			((Uint32 *) ((Uint8 *) s->pixels + y * s->pitch))[x] = patternPixel(x, y);
	return s;
}

struct Glyph
{
	SDL_Surface *surface;
	// Whole pixels. bearingY is the distance from the baseline up to the bitmap's top row.
	int advance, bearingX, bearingY;
};

// Vera at 12 pixels, rendered by FreeType into the same 32-bit glyph surfaces.
struct Font
{
	int height = 0;
	Glyph glyphs[256];

	Font()
	{
		FT_Library lib;
		FT_Face face;
		FT_Init_FreeType(&lib);
		// FreeType reads from this memory without copying it, so the bytes must outlive the face;
		// the embedded array lasts as long as the program.
		FT_New_Memory_Face(lib, vemo::embedded::vera_ttf, (FT_Long) vemo::embedded::vera_ttf_size, 0, &face);
		FT_Set_Pixel_Sizes(face, 12, 12);
		// FreeType metrics are in 1/64 pixel, so the shift drops the fraction: 928, or 14.5
		// pixels, becomes 14. The size must be set before this is read.
		height = (int) (face->size->metrics.height >> 6);
		for (int c = 0; c < 256; c++)
		{
			FT_Load_Glyph(face, FT_Get_Char_Index(face, c), FT_LOAD_DEFAULT);
			FT_Glyph glyph;
			FT_Get_Glyph(face->glyph, &glyph);
			// The last argument destroys the outline glyph and puts the bitmap glyph in its place,
			// so one FT_Done_Glyph is enough. The metrics below still come from the face's slot,
			// which holds them until the next load.
			FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1);
			const FT_Bitmap &b = ((FT_BitmapGlyph) glyph)->bitmap;
			Glyph &g = glyphs[c];
			g.advance = (int) (face->glyph->metrics.horiAdvance >> 6);
			g.bearingX = (int) (face->glyph->metrics.horiBearingX >> 6);
			g.bearingY = (int) (face->glyph->metrics.horiBearingY >> 6);
			// Red is in the lowest byte, so on a little-endian machine p[0] to p[3] below are red,
			// green, blue and alpha.
			g.surface = SDL_CreateRGBSurface(SDL_SRCALPHA, b.width, b.rows, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
			for (unsigned y = 0; y < b.rows; y++)
				for (unsigned x = 0; x < b.width; x++)
				{
					Uint8 *p = (Uint8 *) g.surface->pixels + y * g.surface->pitch + x * 4;
					// Each pixel is white and its coverage becomes the alpha, so a blit blends
					// smooth edges into the screen.
					p[0] = p[1] = p[2] = 255;
					p[3] = b.buffer[y * b.pitch + x];
				}
			FT_Done_Glyph(glyph);
		}
		FT_Done_Face(face);
		FT_Done_FreeType(lib);
	}

	// The cast to unsigned char, here and in print, keeps bytes above 127 from becoming negative
	// indices.
	int width(const char *s, size_t n) const
	{
		int w = 0;
		for (size_t i = 0; i < n; i++)
			w += glyphs[(unsigned char) s[i]].advance;
		return w;
	}

	void print(SDL_Surface *screen, const char *s, size_t n, int x, int y) const
	{
		if (n == 0)
			return;
		// Cancels the first glyph's bearing so that its bitmap starts exactly at x: with a bearing
		// of 1 the pen starts at -1, and -1 + 1 + x is x.
		int pen = -glyphs[(unsigned char) s[0]].bearingX;
		for (size_t i = 0; i < n; i++)
		{
			const Glyph &g = glyphs[(unsigned char) s[i]];
			// A glyph without pixels, such as the space, is not blitted but still advances the
			// pen.
			if (g.surface->w > 0 && g.surface->h > 0)
			{
				// The baseline lies height pixels below y: with height 14 and bearingY 9, the
				// bitmap's top row is at y + 5. The blit writes the clipped area back into the
				// rectangle, so each glyph gets a new one.
				SDL_Rect r = {(Sint16) (pen + g.bearingX + x), (Sint16) (height - g.bearingY + y), 0, 0};
				SDL_UpperBlit(g.surface, nullptr, screen, &r);
			}
			pen += g.advance;
		}
	}

	// Breaks at the last space once a byte makes the line wider than the limit.
	void printf(SDL_Surface *screen, const char *s, int x, int y, int limit) const
	{
		std::string line;
		int w = 0, r = 0;
		for (const char *p = s; *p; p++)
		{
			w += glyphs[(unsigned char) *p].advance;
			size_t space;
			// The search sees only the bytes before the current one. Without a space among them
			// the line grows past the limit, so a long word is not split.
			if (w > limit && (space = line.rfind(' ')) != std::string::npos)
			{
				print(screen, line.data(), space, x, y + r * height);
				// Removes the printed part together with its space, so the next line starts with
				// the word after it.
				line.erase(0, space + 1);
				w = width(line.data(), line.size());
				r++;
			}
			line += *p;
		}
		// Prints what is left after the last break; for an empty text print returns at once.
		print(screen, line.data(), line.size(), x, y + r * height);
	}
};

SDL_Surface *img32, *img8, *sheet;
Font *font;

void setUp()
{
	// Every case calls this, since a filter can select any of them alone and the library may enter
	// a case several times while it settles the iteration count.
	if (L != nullptr)
		return;
	const char *modules[] = {"vemo.filesystem", "vemo.image", "vemo.font", "vemo.graphics", nullptr};
	L = bench::newState(modules);
	lua_pushstring(L, LINE);
	lua_setglobal(L, "LINE");
	lua_pushstring(L, PARAGRAPH);
	lua_setglobal(L, "PARAGRAPH");
	// The chunk's g.setMode opens the screen that the direct cases then get from
	// SDL_GetVideoSurface, so setUp has to come before that call.
	bench::run(L, SETUP);
	img32 = pattern(32, 32);
	img8 = pattern(8, 8);
	sheet = pattern(64, 64);
	font = new Font();
}

void blit(SDL_Surface *src, SDL_Rect *srcrect, SDL_Surface *dst, int x, int y)
{
	SDL_Rect r = {(Sint16) x, (Sint16) y, 0, 0};
	SDL_UpperBlit(src, srcrect, dst, &r);
}

// --- the cases ----------------------------------------------------------------------------

#define VEMO_CASE(name, function, items)                                                          \
	void vemo##name(benchmark::State &state)                                                     \
	{                                                                                            \
		setUp();                                                                                 \
		for (auto _ : state)                                                                     \
			bench::call(L, function);                                                            \
		state.SetItemsProcessed(state.iterations() * items);                                     \
	}                                                                                            \
	BENCHMARK(vemo##name);

// The body is variadic because the preprocessor splits it at commas outside parentheses, and
// __VA_ARGS__ puts the pieces back together. The surface is fetched outside the timed loop.
#define DIRECT_CASE(name, items, ...)                                                            \
	void direct##name(benchmark::State &state)                                                   \
	{                                                                                            \
		setUp();                                                                                 \
		SDL_Surface *screen = SDL_GetVideoSurface();                                             \
		for (auto _ : state)                                                                     \
			__VA_ARGS__                                                                          \
		state.SetItemsProcessed(state.iterations() * items);                                     \
	}                                                                                            \
	BENCHMARK(direct##name);

// Both sides count from 1 and use the same positions. The moduli are the screen size less the
// image size, 320 - 32 and 240 - 32, so no draw is clipped: i = 300 lands at (12, 20).
VEMO_CASE(Images32, "images32", 1000)
DIRECT_CASE(Images32, 1000, {
	for (int i = 1; i <= 1000; i++)
		blit(img32, nullptr, screen, i % 288, (i * 7) % 208);
})

VEMO_CASE(Images8, "images8", 1000)
DIRECT_CASE(Images8, 1000, {
	for (int i = 1; i <= 1000; i++)
		blit(img8, nullptr, screen, i % 312, (i * 7) % 232);
})

VEMO_CASE(Quads, "quadsheet", 1000)
DIRECT_CASE(Quads, 1000, {
	for (int i = 1; i <= 1000; i++)
	{
		int q = i % 16;
		// Finds the 16x16 cell in the sheet of four columns: q = 6 gives column 2 and row 1, so
		// (32, 16).
		SDL_Rect r = {(Sint16) ((q % 4) * 16), (Sint16) ((q / 4) * 16), 16, 16};
		blit(sheet, &r, screen, i % 304, (i * 7) % 224);
	}
})

VEMO_CASE(RotatedScaled, "rotated", 100)
DIRECT_CASE(RotatedScaled, 100, {
	for (int i = 1; i <= 100; i++)
	{
		float a = i * 0.01f;
		// rotozoom takes degrees, so the radians are converted and the direction flipped: 0.5
		// becomes about -28.6. It returns a new surface, which is freed in each pass.
		SDL_Surface *t = rotozoomSurfaceXY(img32, a * -57.29578f, 1.5, 1.5, SMOOTHING_OFF);
		blit(t, nullptr, screen, (int) (100 - 16 * cos(a) - 16 * sin(a)), (int) (80 - 16 * cos(a) - 16 * sin(a)));
		SDL_FreeSurface(t);
	}
})

VEMO_CASE(Print40, "texts", 100)
DIRECT_CASE(Print40, 100, {
	for (int i = 1; i <= 100; i++)
		font->print(screen, LINE, sizeof(LINE) - 1, 0, i % 220);
})

VEMO_CASE(PrintfParagraph, "paragraphs", 20)
DIRECT_CASE(PrintfParagraph, 20, {
	for (int i = 1; i <= 20; i++)
		font->printf(screen, PARAGRAPH, 10, 0, 200);
})

VEMO_CASE(Lines, "lines", 1000)
DIRECT_CASE(Lines, 1000, {
	for (int i = 1; i <= 1000; i++)
		lineRGBA(screen, 0, i % 240, 319, 239 - i % 240, 255, 255, 255, 255);
})

VEMO_CASE(FilledCircles, "circles", 1000)
DIRECT_CASE(FilledCircles, 1000, {
	for (int i = 1; i <= 1000; i++)
		filledCircleRGBA(screen, i % 320, (i * 7) % 240, 10, 255, 255, 255, 255);
})

} // anonymous namespace

// Defines main, so it has to stand outside the namespace.
BENCHMARK_MAIN();
