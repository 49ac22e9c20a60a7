// The renderer's own blend against SDL_UpperBlit itself: both blit the same source onto
// copies of the same destination, and every byte of the two results (and the rectangle
// written back, and the answer) must agree. Each path of the blend is forced in turn.
#include "graphics/sdl/Blend.h"

#include "paths.h"

#include <SDL/SDL.h>
#include <SDL/SDL_rotozoom.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace vemo::graphics::sdl;
using graphicstest::eachPath;

namespace
{

struct Layout
{
	const char *name;
	Uint32 r, g, b, a;
};

// The two source layouts the renderer blits: its images (and their turned copies) and its glyphs.
const Layout IMAGE = {"image", 0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF};
const Layout GLYPH = {"glyph", 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000};
const Layout LAYOUTS[] = {IMAGE, GLYPH};

struct Surface
{
	SDL_Surface *s;
	explicit Surface(SDL_Surface *s) : s(s) {}
	~Surface()
	{
		if (s != nullptr)
			SDL_FreeSurface(s);
	}
	Surface(const Surface &) = delete;
	Surface &operator=(const Surface &) = delete;
	SDL_Surface *operator->() const { return s; }
	operator SDL_Surface *() const { return s; }
};

SDL_Surface *source(const Layout &l, int w, int h)
{
	return SDL_CreateRGBSurface(SDL_SRCALPHA, w, h, 32, l.r, l.g, l.b, l.a);
}

SDL_Surface *screen565(int w, int h)
{
	return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
}

Uint32 &px32(SDL_Surface *s, int x, int y)
{
	return ((Uint32 *) ((Uint8 *) s->pixels + y * s->pitch))[x];
}

Uint16 &px16(SDL_Surface *s, int x, int y)
{
	return ((Uint16 *) ((Uint8 *) s->pixels + y * s->pitch))[x];
}

// A copy of a surface: same format, size, clip rectangle and bytes (padding included).
SDL_Surface *copyOf(SDL_Surface *s)
{
	const SDL_PixelFormat *f = s->format;
	SDL_Surface *c = SDL_CreateRGBSurface(s->flags & SDL_SRCALPHA, s->w, s->h, f->BitsPerPixel, f->Rmask,
										  f->Gmask, f->Bmask, f->Amask);
	memcpy(c->pixels, s->pixels, (size_t) s->h * s->pitch);
	SDL_SetClipRect(c, &s->clip_rect);
	return c;
}

Uint32 pack(const Layout &l, unsigned r, unsigned g, unsigned b, unsigned a)
{
	auto put = [](Uint32 mask, unsigned v) {
		int shift = 0;
		while (((mask >> shift) & 1) == 0)
			shift++;
		return (Uint32) v << shift;
	};
	return put(l.r, r) | put(l.g, g) | put(l.b, b) | put(l.a, a);
}

struct Result
{
	int answer;
	SDL_Rect rect;
};

// Blits src onto a copy of dst with SDL and onto another copy with ours, and compares.
::testing::AssertionResult sameAsSDL(SDL_Surface *src, const SDL_Rect *srcrect, SDL_Surface *dst,
									 const SDL_Rect *dstrect, const OpaquePixels *opaque = nullptr)
{
	Surface want(copyOf(dst)), got(copyOf(dst));
	SDL_Rect sr1, sr2, dr1, dr2;
	SDL_Rect *psr1 = nullptr, *psr2 = nullptr, *pdr1 = nullptr, *pdr2 = nullptr;
	if (srcrect != nullptr)
		sr1 = sr2 = *srcrect, psr1 = &sr1, psr2 = &sr2;
	if (dstrect != nullptr)
		dr1 = dr2 = *dstrect, pdr1 = &dr1, pdr2 = &dr2;
	int a1 = SDL_UpperBlit(src, psr1, want, pdr1);
	int a2 = blit(src, psr2, got, pdr2, opaque);
	if (a1 != a2)
		return ::testing::AssertionFailure() << "SDL answered " << a1 << ", ours " << a2;
	if (dstrect != nullptr && memcmp(&dr1, &dr2, sizeof(SDL_Rect)) != 0)
		return ::testing::AssertionFailure()
			   << "rectangle: SDL " << dr1.x << "," << dr1.y << " " << dr1.w << "x" << dr1.h << ", ours "
			   << dr2.x << "," << dr2.y << " " << dr2.w << "x" << dr2.h;
	if (srcrect != nullptr && memcmp(&sr1, &sr2, sizeof(SDL_Rect)) != 0)
		return ::testing::AssertionFailure() << "the source rectangle was changed";
	size_t n = (size_t) dst->h * dst->pitch;
	const Uint8 *p = (const Uint8 *) want->pixels, *q = (const Uint8 *) got->pixels;
	size_t differ = 0, first = 0;
	for (size_t i = 0; i < n; i++)
		if (p[i] != q[i] && differ++ == 0)
			first = i;
	if (differ == 0)
		return ::testing::AssertionSuccess();
	int bpp = dst->format->BytesPerPixel;
	int y = (int) (first / dst->pitch), x = (int) (first % dst->pitch) / bpp;
	char msg[200];
	if (bpp == 2 && x < dst->w)
		snprintf(msg, sizeof(msg), "%zu bytes differ; first at pixel (%d, %d): SDL 0x%04x, ours 0x%04x",
				 differ, x, y, px16(want, x, y), px16(got, x, y));
	else
		snprintf(msg, sizeof(msg), "%zu bytes differ; first at byte %zu (row %d)", differ, first, y);
	return ::testing::AssertionFailure() << msg;
}

} // anonymous namespace

TEST(GraphicsBlend, TakesTheRenderersPairsAndLeavesEveryOtherToSDL)
{
	Surface screen(screen565(16, 16));
	for (const Layout &l : LAYOUTS)
	{
		Surface s(source(l, 4, 4));
		EXPECT_TRUE(blend::blendsItself(s, screen)) << l.name;
	}

	// A turned and scaled copy of an image keeps the image's layout, with the colour key 0 and
	// RLE allowed as SDL_gfx leaves it; SDL blends it as any other, key or no key.
	{
		std::mt19937 rng(3);
		Surface img(source(IMAGE, 40, 30));
		for (int y = 0; y < img->h; y++)
			for (int x = 0; x < img->w; x++)
			{
				Uint32 p = rng();
				// Black at every alpha: what a key compared on colour alone would drop.
				px32(img, x, y) = (x + y) % 3 == 0 ? p & 0xFF : p;
			}
		Surface turned(rotozoomSurfaceXY(img, 30.0, 1.5, 1.5, SMOOTHING_OFF));
		ASSERT_NE(nullptr, turned.s);
		EXPECT_TRUE(blend::blendsItself(turned, screen));
		Surface dst(screen565(90, 80));
		for (int y = 0; y < dst->h; y++)
			for (int x = 0; x < dst->w; x++)
				px16(dst, x, y) = (Uint16) rng();
		eachPath([&](blend::Path) {
			for (int i = 0; i < 3; i++)
			{
				SDL_Rect at = {(Sint16) (i * 20 - 15), (Sint16) (i * 11 - 9), 0, 0};
				EXPECT_TRUE(sameAsSDL(turned, nullptr, dst, &at));
				EXPECT_TRUE(blend::blendsItself(turned, screen)) << "SDL re-encoded the copy";
			}
		});
	}

	struct Other
	{
		const char *what;
		std::function<SDL_Surface *()> src;
		std::function<SDL_Surface *()> dst;
	};
	auto image = [] { return source(IMAGE, 5, 3); };
	auto rgb = [] { return screen565(16, 16); };
	const Other others[] = {
		{"a colour key", [] { SDL_Surface *s = source(IMAGE, 5, 3); SDL_SetColorKey(s, SDL_SRCCOLORKEY, 0x12345678); return s; }, rgb},
		{"per-pixel alpha turned off", [] { SDL_Surface *s = source(GLYPH, 5, 3); SDL_SetAlpha(s, 0, 255); return s; }, rgb},
		{"a surface alpha", [] { SDL_Surface *s = source(IMAGE, 5, 3); SDL_SetAlpha(s, SDL_SRCALPHA, 128); return s; }, rgb},
		{"RLE acceleration", [] { SDL_Surface *s = source(IMAGE, 5, 3); SDL_SetAlpha(s, SDL_SRCALPHA | SDL_RLEACCEL, 255); return s; }, rgb},
		{"a colour key and RLE", [] { SDL_Surface *s = source(GLYPH, 5, 3); SDL_SetColorKey(s, SDL_SRCCOLORKEY | SDL_RLEACCEL, 0xFF00FF00); return s; }, rgb},
		{"another 32-bit layout", [] { return SDL_CreateRGBSurface(SDL_SRCALPHA, 5, 3, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000); }, rgb},
		{"no alpha channel", [] { return SDL_CreateRGBSurface(0, 5, 3, 32, 0xFF000000, 0x00FF0000, 0x0000FF00, 0); }, rgb},
		{"a 24-bit source", [] { return SDL_CreateRGBSurface(0, 5, 3, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0); }, rgb},
		{"a 16-bit source", [] { return screen565(5, 3); }, rgb},
		{"a 555 destination", image, [] { return SDL_CreateRGBSurface(0, 16, 16, 16, 0x7C00, 0x03E0, 0x001F, 0); }},
		{"a BGR565 destination", image, [] { return SDL_CreateRGBSurface(0, 16, 16, 16, 0x001F, 0x07E0, 0xF800, 0); }},
		{"a 32-bit destination", image, [] { return SDL_CreateRGBSurface(0, 16, 16, 32, 0xFF0000, 0xFF00, 0xFF, 0); }},
		{"an 8-bit destination", image, [] { return SDL_CreateRGBSurface(0, 16, 16, 8, 0, 0, 0, 0); }},
	};
	std::mt19937 rng(7);
	for (const Other &o : others)
	{
		SCOPED_TRACE(o.what);
		Surface s(o.src()), d(o.dst());
		ASSERT_NE(nullptr, s.s);
		ASSERT_NE(nullptr, d.s);
		EXPECT_FALSE(blend::blendsItself(s, d));
		for (int y = 0; y < s->h; y++)
			for (int x = 0; x < s->w * s->format->BytesPerPixel; x++)
				((Uint8 *) s->pixels)[y * s->pitch + x] = (Uint8) rng();
		SDL_Rect at = {3, 4, 0, 0};
		EXPECT_TRUE(sameAsSDL(s, nullptr, d, &at));
	}

	// Locked surfaces: SDL refuses the blit, and so do we, with the same answer.
	for (int which = 0; which < 2; which++)
	{
		Surface s(source(IMAGE, 5, 3)), d(screen565(16, 16));
		SDL_Surface *locked = which == 0 ? s.s : d.s;
		SDL_LockSurface(locked);
		EXPECT_FALSE(blend::blendsItself(s, d));
		SDL_Rect r1 = {1, 1, 0, 0}, r2 = r1;
		EXPECT_EQ(SDL_UpperBlit(s, nullptr, d, &r1), blit(s, nullptr, d, &r2));
		SDL_UnlockSurface(locked);
	}
}

// Every alpha against every source value of one channel and every destination value of
// that channel (32 of red and blue, 64 of green); the other channels vary too.
TEST(GraphicsBlend, EveryAlphaSourceAndDestinationValueOfEachChannel)
{
	for (const Layout &l : LAYOUTS)
	{
		for (int channel = 0; channel < 3; channel++)
		{
			SCOPED_TRACE(std::string(l.name) + " channel " + "rgb"[channel]);
			int levels = channel == 1 ? 64 : 32;
			// x: the source value; y: alpha and destination value.
			Surface src(source(l, 256, 256 * levels)), dst(screen565(256, 256 * levels));
			for (int y = 0; y < 256 * levels; y++)
			{
				unsigned a = y % 256, dv = y / 256;
				for (int x = 0; x < 256; x++)
				{
					unsigned v[3] = {(unsigned) (x * 7 + 3) % 256, (unsigned) (255 - x), (unsigned) (x ^ 0x5A)};
					v[channel] = x;
					px32(src, x, y) = pack(l, v[0], v[1], v[2], a);
					unsigned d[3] = {(unsigned) (x + y) % 32, (unsigned) (x * 3 + y) % 64, (unsigned) (x * 5) % 32};
					d[channel] = dv;
					px16(dst, x, y) = (Uint16) (d[0] << 11 | d[1] << 5 | d[2]);
				}
			}
			eachPath([&](blend::Path) { EXPECT_TRUE(sameAsSDL(src, nullptr, dst, nullptr)); });
		}
	}
}

TEST(GraphicsBlend, MillionsOfRandomPixels)
{
	std::mt19937 rng(20240101);
	for (const Layout &l : LAYOUTS)
	{
		SCOPED_TRACE(l.name);
		const int W = 1024, H = 1024;
		Surface src(source(l, W, H)), dst(screen565(W, H));
		for (int y = 0; y < H; y++)
			for (int x = 0; x < W; x++)
			{
				Uint32 p = rng();
				// Runs of transparent and of opaque pixels, as sprites and glyphs have them.
				int band = (y / 8) % 4;
				if (band == 1)
					p &= ~l.a;
				else if (band == 2)
					p |= l.a;
				px32(src, x, y) = p;
				px16(dst, x, y) = (Uint16) rng();
			}
		SDL_Rect at = {0, 0, 0, 0};
		eachPath([&](blend::Path) { EXPECT_TRUE(sameAsSDL(src, nullptr, dst, &at)); });
	}
}

// Every width from 1 to 40 (every tail after 16- and 8-pixel blocks), from every source
// and destination alignment.
TEST(GraphicsBlend, EveryWidthAndAlignment)
{
	std::mt19937 rng(99);
	for (const Layout &l : LAYOUTS)
	{
		SCOPED_TRACE(l.name);
		Surface src(source(l, 48, 5)), dst(screen565(53, 7));
		for (int y = 0; y < src->h; y++)
			for (int x = 0; x < src->w; x++)
				px32(src, x, y) = rng() | ((x + y) % 3 == 0 ? l.a : 0);
		for (int y = 0; y < dst->h; y++)
			for (int x = 0; x < dst->w; x++)
				px16(dst, x, y) = (Uint16) rng();
		eachPath([&](blend::Path) {
			for (int w = 1; w <= 40; w++)
				for (int sx = 0; sx < 4; sx++)
					for (int dx = 0; dx < 4; dx++)
					{
						SDL_Rect part = {(Sint16) sx, 1, (Uint16) w, 3}, at = {(Sint16) dx, 2, 0, 0};
						EXPECT_TRUE(sameAsSDL(src, &part, dst, &at)) << "width " << w << " from " << sx << " to " << dx;
					}
			// The whole surface, whose width is a multiple of no block.
			for (int w = 1; w <= 40; w++)
			{
				Surface narrow(source(l, w, 3));
				for (int y = 0; y < 3; y++)
					for (int x = 0; x < w; x++)
						px32(narrow, x, y) = rng();
				SDL_Rect at = {(Sint16) (w % 7), 1, 0, 0};
				EXPECT_TRUE(sameAsSDL(narrow, nullptr, dst, &at)) << "width " << w;
			}
		});
	}
}

// Positions, source rectangles and clip rectangles past each edge, partly and wholly
// outside, at the far ends of the 16-bit fields too.
TEST(GraphicsBlend, ClipsAsSDLDoes)
{
	std::mt19937 rng(4242);
	auto pick = [&](std::initializer_list<int> edges, int lo, int hi) {
		if (rng() % 3 == 0)
		{
			int i = (int) (rng() % edges.size());
			return edges.begin()[i];
		}
		return lo + (int) (rng() % (unsigned) (hi - lo + 1));
	};
	for (const Layout &l : LAYOUTS)
	{
		SCOPED_TRACE(l.name);
		Surface src(source(l, 37, 23)), dst(screen565(61, 45));
		for (int y = 0; y < src->h; y++)
			for (int x = 0; x < src->w; x++)
				px32(src, x, y) = rng();
		for (int y = 0; y < dst->h; y++)
			for (int x = 0; x < dst->w; x++)
				px16(dst, x, y) = (Uint16) rng();

		// Each edge by hand: the image crosses the left, right, top and bottom edge.
		const SDL_Rect edges[] = {{-5, 10, 0, 0}, {50, 10, 0, 0}, {10, -7, 0, 0}, {10, 30, 0, 0},
								  {-36, -22, 0, 0}, {60, 44, 0, 0}, {-37, 0, 0, 0}, {61, 0, 0, 0},
								  {0, -23, 0, 0}, {0, 45, 0, 0}, {-32768, -32768, 0, 0}, {32767, 32767, 0, 0}};
		eachPath([&](blend::Path) {
			for (const SDL_Rect &e : edges)
				EXPECT_TRUE(sameAsSDL(src, nullptr, dst, &e)) << e.x << "," << e.y;

			for (int i = 0; i < 6000; i++)
			{
				Surface target(copyOf(dst));
				if (rng() % 2)
				{
					SDL_Rect clip = {(Sint16) pick({0, -10, 60, 70}, -10, 70), (Sint16) pick({0, -10, 44, 50}, -10, 50),
									 (Uint16) pick({0, 1, 61, 100}, 0, 70), (Uint16) pick({0, 1, 45, 100}, 0, 50)};
					SDL_SetClipRect(target, &clip);
				}
				SDL_Rect at = {(Sint16) pick({-32768, 32767, -40, 0, 60, 61}, -45, 70),
							   (Sint16) pick({-32768, 32767, -25, 0, 44, 45}, -30, 50), (Uint16) (rng() % 3 ? 0 : rng()),
							   (Uint16) (rng() % 3 ? 0 : rng())};
				SDL_Rect part = {(Sint16) pick({-32768, 32767, -37, 0, 36, 37}, -40, 40),
								 (Sint16) pick({-32768, 32767, -23, 0, 22, 23}, -25, 25),
								 (Uint16) pick({0, 1, 37, 65535}, 0, 45), (Uint16) pick({0, 1, 23, 65535}, 0, 30)};
				bool whole = rng() % 4 == 0;
				ASSERT_TRUE(sameAsSDL(src, whole ? nullptr : &part, target, &at))
					<< "case " << i << ": at " << at.x << "," << at.y << " part " << part.x << "," << part.y << " "
					<< part.w << "x" << part.h << (whole ? " (whole)" : "") << " clip " << target->clip_rect.x << ","
					<< target->clip_rect.y << " " << target->clip_rect.w << "x" << target->clip_rect.h;
			}
			// No destination rectangle: SDL blits at the top-left corner.
			EXPECT_TRUE(sameAsSDL(src, nullptr, dst, nullptr));
		});
	}
}

// --- opaque pixels cut ahead of time ---------------------------------------------------------

// Every source value of every channel at alpha 255 against every 565 screen value: row
// block v holds source channels that each run through all 256 values as v does, over all
// 65,536 screen values.
TEST(GraphicsBlend, OpaquePixelsGiveSDLsBlendForEverySourceAndScreenValue)
{
	for (const Layout &l : LAYOUTS)
	{
		SCOPED_TRACE(l.name);
		Surface dst(screen565(4096, 16));
		for (int y = 0; y < 16; y++)
			for (int x = 0; x < 4096; x++)
				px16(dst, x, y) = (Uint16) (y * 4096 + x);
		Surface src(source(l, 4096, 16));
		eachPath([&](blend::Path) {
			for (unsigned v = 0; v < 256; v++)
			{
				Uint32 p = pack(l, v, (v * 7 + 3) % 256, (v * 13 + 5) % 256, 255);
				for (int y = 0; y < 16; y++)
					for (int x = 0; x < 4096; x++)
						px32(src, x, y) = p;
				OpaquePixels opaque(src);
				ASSERT_FALSE(opaque.empty());
				ASSERT_EQ(OpaquePixels::ROW_OPAQUE, opaque.getRow(0));
				ASSERT_TRUE(sameAsSDL(src, nullptr, dst, nullptr, &opaque)) << "source value " << v;
			}
		});
	}
}

// A source of opaque rows, rows with opaque runs of every length among other alphas, and
// rows of scattered opaque pixels, three rows of each kind in turn: its rows take each of
// the three ways, in runs of one to three rows.
SDL_Surface *mixedSource(const Layout &l, int w, int h, std::mt19937 &rng)
{
	SDL_Surface *s = source(l, w, h);
	for (int y = 0; y < h; y++)
	{
		int kind = y / 3 % 4;
		int x = 0;
		while (x < w)
		{
			// A run of opaque pixels, then a run of others.
			int run = kind == 0 ? w : kind == 1 ? 1 + (int) (rng() % 40) : (int) (rng() % 3);
			for (int i = 0; i < run && x < w; i++, x++)
				px32(s, x, y) = rng() | l.a;
			int other = kind == 0 ? 0 : 1 + (int) (rng() % 5);
			for (int i = 0; i < other && x < w; i++, x++)
			{
				Uint32 p = rng();
				// Transparent, nearly opaque and any.
				px32(s, x, y) = i % 3 == 0 ? p & ~l.a : i % 3 == 1 ? (p | l.a) & ~(l.a & 0x01010101) : p & ~l.a;
				if (i % 3 == 2)
					px32(s, x, y) |= pack(l, 0, 0, 0, rng() % 255);
			}
		}
	}
	return s;
}

TEST(GraphicsBlend, OpaquePixelsKnowWhichRowsGainFromThem)
{
	std::mt19937 rng(8);
	for (const Layout &l : LAYOUTS)
	{
		SCOPED_TRACE(l.name);
		Surface s(mixedSource(l, 64, 40, rng));
		OpaquePixels opaque(s);
		ASSERT_FALSE(opaque.empty());
		EXPECT_EQ(64, opaque.getWidth());
		EXPECT_EQ(40, opaque.getHeight());
		int kinds[3] = {0, 0, 0};
		for (int y = 0; y < 40; y++)
		{
			kinds[opaque.getRow(y)]++;
			// A run takes every row of the kind up to the next row of another.
			int run = opaque.getRun(y);
			ASSERT_GE(run, 1);
			ASSERT_LE(y + run, 40);
			for (int i = 1; i < run; i++)
				EXPECT_EQ(opaque.getRow(y), opaque.getRow(y + i));
			if (y + run < 40)
				EXPECT_NE(opaque.getRow(y), opaque.getRow(y + run));
		}
		EXPECT_EQ(12, kinds[OpaquePixels::ROW_OPAQUE]);
		EXPECT_GT(kinds[OpaquePixels::ROW_MIXED], 0);
		EXPECT_GT(kinds[OpaquePixels::ROW_BLENDED], 0);

		// No run of eight opaque pixels: nothing to gain.
		Surface sparse(source(l, 30, 5));
		for (int y = 0; y < 5; y++)
			for (int x = 0; x < 30; x++)
				px32(sparse, x, y) = rng() | (x % 8 != 7 ? l.a : 0);
		EXPECT_TRUE(OpaquePixels(sparse).empty());
		EXPECT_EQ(nullptr, OpaquePixels::of(sparse));
		EXPECT_NE(nullptr, OpaquePixels::of(s));
		// A narrow surface wholly opaque gains.
		Surface narrow(source(l, 3, 2));
		for (int y = 0; y < 2; y++)
			for (int x = 0; x < 3; x++)
				px32(narrow, x, y) = rng() | l.a;
		EXPECT_FALSE(OpaquePixels(narrow).empty());
	}
	// Surfaces that blit leaves to SDL have none.
	Surface keyed(source(IMAGE, 16, 2));
	SDL_FillRect(keyed, nullptr, 0xFFFFFFFF);
	SDL_SetColorKey(keyed, SDL_SRCCOLORKEY, 0x12345678);
	EXPECT_TRUE(OpaquePixels(keyed).empty());
	Surface rgb(screen565(16, 2));
	EXPECT_TRUE(OpaquePixels(rgb).empty());
	EXPECT_TRUE(OpaquePixels(nullptr).empty());
}

TEST(GraphicsBlend, OpaquePixelsOfMillionsOfRandomPixels)
{
	std::mt19937 rng(31337);
	for (const Layout &l : LAYOUTS)
	{
		SCOPED_TRACE(l.name);
		const int W = 1000, H = 1000;
		Surface src(mixedSource(l, W, H, rng)), dst(screen565(W, H));
		for (int y = 0; y < H; y++)
			for (int x = 0; x < W; x++)
				px16(dst, x, y) = (Uint16) rng();
		OpaquePixels opaque(src);
		SDL_Rect at = {0, 0, 0, 0};
		eachPath([&](blend::Path) { EXPECT_TRUE(sameAsSDL(src, nullptr, dst, &at, &opaque)); });
	}
}

// Every width from 1 to 40 from every source and destination alignment, on rows of each
// kind, and whole surfaces of each width.
TEST(GraphicsBlend, OpaquePixelsAtEveryWidthAndAlignment)
{
	std::mt19937 rng(77);
	for (const Layout &l : LAYOUTS)
	{
		SCOPED_TRACE(l.name);
		Surface src(mixedSource(l, 60, 16, rng)), dst(screen565(53, 20));
		for (int y = 0; y < dst->h; y++)
			for (int x = 0; x < dst->w; x++)
				px16(dst, x, y) = (Uint16) rng();
		OpaquePixels opaque(src);
		eachPath([&](blend::Path) {
			for (int w = 1; w <= 40; w++)
				for (int sx = 0; sx < 20; sx += (sx < 4 ? 1 : 5))
					for (int dx = 0; dx < 4; dx++)
					{
						SDL_Rect part = {(Sint16) sx, (Sint16) (w % 4), (Uint16) w, 13}, at = {(Sint16) dx, 2, 0, 0};
						EXPECT_TRUE(sameAsSDL(src, &part, dst, &at, &opaque))
							<< "width " << w << " from " << sx << " to " << dx;
					}
			for (int w = 1; w <= 40; w++)
			{
				Surface whole(mixedSource(l, w, 8, rng));
				OpaquePixels own(whole);
				SDL_Rect at = {(Sint16) (w % 7), 1, 0, 0};
				EXPECT_TRUE(sameAsSDL(whole, nullptr, dst, &at, &own)) << "width " << w;
			}
		});
	}
}

// Positions, source rectangles and clip rectangles past each edge, as for the blend.
TEST(GraphicsBlend, OpaquePixelsClipAsSDLDoes)
{
	std::mt19937 rng(4243);
	auto pick = [&](std::initializer_list<int> edges, int lo, int hi) {
		if (rng() % 3 == 0)
			return edges.begin()[rng() % edges.size()];
		return lo + (int) (rng() % (unsigned) (hi - lo + 1));
	};
	for (const Layout &l : LAYOUTS)
	{
		SCOPED_TRACE(l.name);
		Surface src(mixedSource(l, 37, 23, rng)), dst(screen565(61, 45));
		for (int y = 0; y < dst->h; y++)
			for (int x = 0; x < dst->w; x++)
				px16(dst, x, y) = (Uint16) rng();
		OpaquePixels opaque(src);
		const SDL_Rect edges[] = {{-5, 10, 0, 0}, {50, 10, 0, 0}, {10, -7, 0, 0}, {10, 30, 0, 0},
								  {-36, -22, 0, 0}, {60, 44, 0, 0}, {-37, 0, 0, 0}, {61, 0, 0, 0},
								  {0, -23, 0, 0}, {0, 45, 0, 0}, {-32768, -32768, 0, 0}, {32767, 32767, 0, 0}};
		eachPath([&](blend::Path) {
			for (const SDL_Rect &e : edges)
				EXPECT_TRUE(sameAsSDL(src, nullptr, dst, &e, &opaque)) << e.x << "," << e.y;
			for (int i = 0; i < 6000; i++)
			{
				Surface target(copyOf(dst));
				if (rng() % 2)
				{
					SDL_Rect clip = {(Sint16) pick({0, -10, 60, 70}, -10, 70), (Sint16) pick({0, -10, 44, 50}, -10, 50),
									 (Uint16) pick({0, 1, 61, 100}, 0, 70), (Uint16) pick({0, 1, 45, 100}, 0, 50)};
					SDL_SetClipRect(target, &clip);
				}
				SDL_Rect at = {(Sint16) pick({-32768, 32767, -40, 0, 60, 61}, -45, 70),
							   (Sint16) pick({-32768, 32767, -25, 0, 44, 45}, -30, 50), 0, 0};
				SDL_Rect part = {(Sint16) pick({-32768, 32767, -37, 0, 36, 37}, -40, 40),
								 (Sint16) pick({-32768, 32767, -23, 0, 22, 23}, -25, 25),
								 (Uint16) pick({0, 1, 37, 65535}, 0, 45), (Uint16) pick({0, 1, 23, 65535}, 0, 30)};
				bool whole = rng() % 4 == 0;
				ASSERT_TRUE(sameAsSDL(src, whole ? nullptr : &part, target, &at, &opaque))
					<< "case " << i << ": at " << at.x << "," << at.y << " part " << part.x << "," << part.y << " "
					<< part.w << "x" << part.h << (whole ? " (whole)" : "");
			}
		});
	}
}
