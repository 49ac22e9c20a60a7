// The renderer's box fill (the clear and filled rectangles) against SDL_gfx's boxRGBA: both
// fill copies of the same surface, and every byte and the answer must agree. Each path of
// the fill is forced in turn.
#include "graphics/sdl/Box.h"

#include "paths.h"
#include "screen.h"

#include <SDL/SDL_gfxPrimitives.h>

#include <cstring>
#include <random>
#include <string>

using namespace vemo::graphics::sdl;
using namespace graphicstest;

namespace
{

SDL_Surface *surface(int w, int h, int bpp = 16, Uint32 rm = 0xF800, Uint32 gm = 0x07E0, Uint32 bm = 0x001F)
{
	return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, bpp, rm, gm, bm, 0);
}

void scramble(SDL_Surface *s, std::mt19937 &rng)
{
	for (int i = 0; i < s->h * s->pitch; i++)
		((Uint8 *) s->pixels)[i] = (Uint8) rng();
}

SDL_Surface *copyOf(SDL_Surface *s)
{
	const SDL_PixelFormat *f = s->format;
	SDL_Surface *c = SDL_CreateRGBSurface(SDL_SWSURFACE, s->w, s->h, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask,
										  f->Amask);
	memcpy(c->pixels, s->pixels, (size_t) s->h * s->pitch);
	SDL_SetClipRect(c, &s->clip_rect);
	return c;
}

struct Box
{
	Sint16 x1, y1, x2, y2;
};

// boxRGBA on one copy of s and box on another; s is left as it was.
::testing::AssertionResult sameAsBoxRGBA(SDL_Surface *s, const Box &b, Uint8 r, Uint8 g, Uint8 bl, Uint8 a)
{
	SDL_Surface *want = copyOf(s), *got = copyOf(s);
	int a1 = boxRGBA(want, b.x1, b.y1, b.x2, b.y2, r, g, bl, a);
	int a2 = box(got, b.x1, b.y1, b.x2, b.y2, r, g, bl, a);
	bool same = memcmp(want->pixels, got->pixels, (size_t) s->h * s->pitch) == 0;
	SDL_FreeSurface(want);
	SDL_FreeSurface(got);
	if (a1 != a2)
		return ::testing::AssertionFailure() << "boxRGBA answered " << a1 << ", box " << a2;
	if (!same)
		return ::testing::AssertionFailure() << "pixels differ";
	return ::testing::AssertionSuccess();
}

} // anonymous namespace

// Every opaque colour, filling a whole odd-sized surface as the clear does (the box one
// pixel past each far edge).
TEST(GraphicsBox, EveryOpaqueColourGivesBoxRGBAsPixels)
{
	eachPath([&](Path) {
		SDL_Surface *want = surface(5, 3), *got = surface(5, 3);
		long differ = 0;
		for (int c = 0; c < (1 << 24); c++)
		{
			Uint8 r = (Uint8) (c >> 16), g = (Uint8) (c >> 8), b = (Uint8) c;
			boxRGBA(want, 0, 0, 5, 3, r, g, b, 255);
			box(got, 0, 0, 5, 3, r, g, b, 255);
			if (memcmp(want->pixels, got->pixels, (size_t) want->h * want->pitch) != 0 && differ++ == 0)
				ADD_FAILURE() << "colour " << (int) r << ", " << (int) g << ", " << (int) b;
		}
		EXPECT_EQ(0, differ);
		SDL_FreeSurface(want);
		SDL_FreeSurface(got);
	});
}

// Odd surface sizes, clip rectangles (empty, one pixel wide or tall, at each edge), boxes
// in either corner order, past every edge and at the ends of the 16-bit range, opaque and
// translucent colours.
TEST(GraphicsBox, ClipsAndOrdersCornersAsBoxRGBA)
{
	std::mt19937 rng(2027);
	const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {3, 5}, {17, 9}, {33, 7}, {61, 45}, {321, 241}};
	auto pick = [&](std::initializer_list<int> edges, int lo, int hi) {
		if (rng() % 3 == 0)
			return edges.begin()[rng() % edges.size()];
		return lo + (int) (rng() % (unsigned) (hi - lo + 1));
	};
	eachPath([&](Path) {
		for (auto &size : sizes)
		{
			int w = size[0], h = size[1];
			SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
			SDL_Surface *s = surface(w, h);
			scramble(s, rng);
			for (int i = 0; i < 1500; i++)
			{
				SDL_Rect clip = {0, 0, (Uint16) w, (Uint16) h};
				if (i % 4 != 0)
					clip = {(Sint16) pick({0, -1, w - 1, w}, -2, w + 1), (Sint16) pick({0, -1, h - 1, h}, -2, h + 1),
							(Uint16) pick({0, 1, w, 100}, 0, w + 2), (Uint16) pick({0, 1, h, 100}, 0, h + 2)};
				SDL_SetClipRect(s, &clip);
				Box b = {0, 0, (Sint16) w, (Sint16) h};
				if (i % 3 != 0)
					b = {(Sint16) pick({-32768, 32767, -1, 0, w - 1, w}, -3, w + 3),
						 (Sint16) pick({-32768, 32767, -1, 0, h - 1, h}, -3, h + 3),
						 (Sint16) pick({-32768, 32767, -1, 0, w - 1, w}, -3, w + 3),
						 (Sint16) pick({-32768, 32767, -1, 0, h - 1, h}, -3, h + 3)};
				Uint8 a = i % 5 == 0 ? (Uint8) rng() : 255;
				ASSERT_TRUE(sameAsBoxRGBA(s, b, (Uint8) rng(), (Uint8) rng(), (Uint8) rng(), a))
					<< "box " << b.x1 << "," << b.y1 << " " << b.x2 << "," << b.y2 << " alpha " << (int) a << " clip "
					<< s->clip_rect.x << "," << s->clip_rect.y << " " << s->clip_rect.w << "x" << s->clip_rect.h;
			}
			SDL_FreeSurface(s);
		}
	});
}

// Surfaces that are not 16-bit, or that are locked, go to boxRGBA itself.
TEST(GraphicsBox, LeavesOtherSurfacesToBoxRGBA)
{
	std::mt19937 rng(5);
	SDL_Surface *others[] = {
		surface(13, 7, 16, 0x7C00, 0x03E0, 0x001F),
		surface(13, 7, 32, 0xFF0000, 0xFF00, 0xFF),
		surface(13, 7, 24, 0xFF0000, 0xFF00, 0xFF),
		surface(13, 7, 8, 0, 0, 0),
	};
	for (SDL_Surface *s : others)
	{
		SCOPED_TRACE((int) s->format->BitsPerPixel);
		scramble(s, rng);
		EXPECT_TRUE(sameAsBoxRGBA(s, {1, 1, 11, 5}, 200, 100, 50, 255));
		EXPECT_TRUE(sameAsBoxRGBA(s, {0, 0, 13, 7}, 9, 250, 33, 120));
		SDL_FreeSurface(s);
	}
	SDL_Surface *s = surface(9, 9), *t = surface(9, 9);
	SDL_LockSurface(s);
	SDL_LockSurface(t);
	EXPECT_EQ(boxRGBA(s, 0, 0, 9, 9, 1, 2, 3, 255), box(t, 0, 0, 9, 9, 1, 2, 3, 255));
	EXPECT_EQ(0, memcmp(s->pixels, t->pixels, (size_t) s->h * s->pitch));
	SDL_UnlockSurface(s);
	SDL_UnlockSurface(t);
	SDL_FreeSurface(s);
	SDL_FreeSurface(t);
}

// The clear itself on screens of odd sizes: the background colour as boxRGBA gives it over
// the whole screen, from any picture left on it.
TEST(GraphicsBox, TheClearIsBoxRGBAOverTheScreen)
{
	Runtime rt;
	std::mt19937 rng(11);
	const int sizes[][2] = {{321, 241}, {1, 1}, {17, 3}, {99, 101}};
	eachPath([&](Path) {
		for (auto &size : sizes)
		{
			ASSERT_TRUE(rt.run("assert(vemo.graphics.setMode(" + std::to_string(size[0]) + ", " +
							   std::to_string(size[1]) + "))"));
			for (int i = 0; i < 20; i++)
			{
				SDL_Surface *screen = SDL_GetVideoSurface();
				scramble(screen, rng);
				int r = (int) (rng() % 256), g = (int) (rng() % 256), b = (int) (rng() % 256);
				SDL_Surface *o = oracle();
				boxRGBA(o, 0, 0, (Sint16) o->w, (Sint16) o->h, (Uint8) r, (Uint8) g, (Uint8) b, 255);
				ASSERT_TRUE(rt.run("vemo.graphics.setBackgroundColor(" + std::to_string(r) + ", " + std::to_string(g) +
								   ", " + std::to_string(b) + ") vemo.graphics.clear()"));
				EXPECT_TRUE(sameFrame(o)) << size[0] << "x" << size[1] << " colour " << r << "," << g << "," << b;
				SDL_FreeSurface(o);
			}
		}
	});
}
