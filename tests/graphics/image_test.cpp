// Images and quads drawn through vemo.graphics.draw and drawq, compared with the same blits
// and SDL_gfx rotozooms made directly from a 32-bit surface of the same pixels.
#include "paths.h"
#include "screen.h"

#include "graphics/sdl/Graphics.h"
#include "graphics/wrap_Image.h"

#include <SDL/SDL_gfxPrimitives.h>
#include <SDL/SDL_rotozoom.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace graphicstest;

namespace
{

// The same pattern as the Lua function `pattern` below: every channel varies, alpha
// included (transparent, translucent and opaque pixels all occur).
Uint32 patternPixel(int x, int y)
{
	Uint32 r = (x * 37) % 256, g = (y * 53) % 256, b = (x * y * 11) % 256, a = ((x + y) * 29) % 256;
	return r << 24 | g << 16 | b << 8 | a;
}

const char *PATTERN = "function pattern(w, h)"
					  "  local d = vemo.image.newImageData(w, h)"
					  "  d:mapPixel(function(x, y) return (x * 37) % 256, (y * 53) % 256, (x * y * 11) % 256,"
					  "    ((x + y) * 29) % 256 end)"
					  "  return d "
					  "end ";

// The oracle's copy of the pattern: 32 bits, red in the high byte, per-pixel alpha.
SDL_Surface *patternSurface(int w, int h)
{
	SDL_Surface *s = SDL_CreateRGBSurface(SDL_SRCALPHA, w, h, 32, 0xFF000000, 0x00FF0000, 0x0000FF00,
										  0x000000FF);
	for (int y = 0; y < h; y++)
		for (int x = 0; x < w; x++)
			((Uint32 *) ((Uint8 *) s->pixels + y * s->pitch))[x] = patternPixel(x, y);
	return s;
}

// The turned and scaled copy exactly as SDL_gfx makes it for a float angle in radians.
SDL_Surface *turned(SDL_Surface *src, float angle, double sx, double sy)
{
	return rotozoomSurfaceXY(src, angle * -57.29578f, sx, sy, SMOOTHING_OFF);
}

struct Case
{
	const char *lua;
	std::function<void(SDL_Surface *o, SDL_Surface *img, SDL_Surface *big)> oracle;
};

} // anonymous namespace

TEST(GraphicsImage, DrawPlacesTheCornerAndTurnsThroughRotozoom)
{
	Runtime rt;
	ASSERT_TRUE(rt.run(std::string(PATTERN) + "img = vemo.graphics.newImage(pattern(32, 24))"
											 " big = vemo.graphics.newImage(pattern(64, 64))"));
	SDL_Surface *img = patternSurface(32, 24), *big = patternSurface(64, 64);

	std::vector<Case> cases = {
		{"g.draw(img)", [](SDL_Surface *o, SDL_Surface *i, SDL_Surface *) { blit(i, nullptr, o, 0, 0); }},
		// The origin enters by absolute value: (100, 50) less (16, 8) either way.
		{"g.draw(img, 100, 50, 0, 1, 1, 16, 8) g.draw(img, 200, 150, 0, 1, 1, -16, -8)",
		 [](SDL_Surface *o, SDL_Surface *i, SDL_Surface *) {
			 blit(i, nullptr, o, 84, 42);
			 blit(i, nullptr, o, 184, 142);
		 }},
		// The cosine of the float quarter turn is a tiny negative number: (91, 33).
		{"g.draw(img, 100, 50, math.pi / 2, 1, 1, 16, 8)",
		 [](SDL_Surface *o, SDL_Surface *i, SDL_Surface *) {
			 SDL_Surface *t = turned(i, (float) (M_PI / 2), 1, 1);
			 blit(t, nullptr, o, 91, 33);
			 SDL_FreeSurface(t);
		 }},
		// sy takes sx; scales do not move the corner.
		{"g.draw(img, 10, 20, 0, 2) g.draw(img, 150, 20, 0, 3, 0.5)",
		 [](SDL_Surface *o, SDL_Surface *i, SDL_Surface *) {
			 SDL_Surface *t = turned(i, 0, 2, 2);
			 blit(t, nullptr, o, 10, 20);
			 SDL_FreeSurface(t);
			 t = turned(i, 0, 3, 0.5);
			 blit(t, nullptr, o, 150, 20);
			 SDL_FreeSurface(t);
		 }},
		// Only an angle of exactly 0 avoids SDL_gfx: a full turn goes through it.
		{"g.draw(img, 10, 20, 2 * math.pi) g.draw(img, 100, 100, -1, -1, 1.5, 3, 4)",
		 [](SDL_Surface *o, SDL_Surface *i, SDL_Surface *) {
			 SDL_Surface *t = turned(i, (float) (2 * M_PI), 1, 1);
			 blit(t, nullptr, o, 10, 20);
			 SDL_FreeSurface(t);
			 double a = (float) -1;
			 double cx = 100 - std::fabs(3 * std::cos(a)) - std::fabs(4 * std::sin(a));
			 double cy = 100 - std::fabs(4 * std::cos(a)) - std::fabs(3 * std::sin(a));
			 t = turned(i, -1, -1, 1.5);
			 blit(t, nullptr, o, (int) cx, (int) cy);
			 SDL_FreeSurface(t);
		 }},
		// Corners are cut to 16 bits: 65546.5 is 10.
		{"g.draw(img, 65546.5, -65516)",
		 [](SDL_Surface *o, SDL_Surface *i, SDL_Surface *) { blit(i, nullptr, o, 10, 20); }},
		// The quad's viewport of the image, or of its turned and scaled copy.
		{"local q = g.newQuad(32, 0, 32, 32, 64, 64) g.drawq(big, q, 5, 6) g.drawq(big, q, 100, 6, 0, 2)"
		 " g.drawq(big, q, 200, 100, 0.5, 1, 1, 10, 0)",
		 [](SDL_Surface *o, SDL_Surface *, SDL_Surface *b) {
			 SDL_Rect r = {32, 0, 32, 32};
			 blit(b, &r, o, 5, 6);
			 SDL_Surface *t = turned(b, 0, 2, 2);
			 blit(t, &r, o, 100, 6);
			 SDL_FreeSurface(t);
			 double a = 0.5;
			 double cx = 200 - std::fabs(10 * std::cos(a)), cy = 100 - std::fabs(10 * std::sin(a));
			 t = turned(b, 0.5f, 1, 1);
			 blit(t, &r, o, (int) cx, (int) cy);
			 SDL_FreeSurface(t);
		 }},
		// A viewport reaching outside the image, or of negative size, is clipped by SDL.
		{"g.drawq(big, g.newQuad(50, -10, 40, 30, 64, 64), 10, 10)"
		 " g.drawq(big, g.newQuad(10, 10, -5, 20, 64, 64), 100, 100)",
		 [](SDL_Surface *o, SDL_Surface *, SDL_Surface *b) {
			 SDL_Rect r = {50, -10, 40, 30};
			 blit(b, &r, o, 10, 10);
			 SDL_Rect r2 = {10, 10, (Uint16) -5, 20};
			 blit(b, &r2, o, 100, 100);
		 }},
		// The drawing colour does not tint images.
		{"g.setColor(255, 0, 0, 10) g.draw(img, 3, 4)",
		 [](SDL_Surface *o, SDL_Surface *i, SDL_Surface *) { blit(i, nullptr, o, 3, 4); }},
		// Numbers that make SDL_gfx misbehave draw nothing, and never crash.
		{"local nan, inf = 0/0, 1/0 g.draw(img, nan, 0) g.draw(img, 0, inf) g.draw(img, 0, 0, nan)"
		 " g.draw(img, 0, 0, 0, inf) g.draw(img, 0, 0, 0, 1, nan) g.draw(img, 0, 0, 1e38)"
		 " g.draw(img, 0, 0, 0, 1e6) g.draw(img, 0, 0, 0, 1, -1e9) g.draw(img, 0, 0, 0, 1, 1, nan, 0)"
		 " g.drawq(big, g.newQuad(0, 0, 8, 8, 64, 64), 0, 0, 0, inf)",
		 [](SDL_Surface *, SDL_Surface *, SDL_Surface *) {}},
	};

	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.lua);
		ASSERT_TRUE(rt.run("local g = vemo.graphics g.clear() g.setColor(255, 255, 255, 255) " + std::string(c.lua)));
		SDL_Surface *o = oracle();
		c.oracle(o, img, big);
		EXPECT_TRUE(sameFrame(o));
		SDL_FreeSurface(o);
	}
	SDL_FreeSurface(img);
	SDL_FreeSurface(big);
}

TEST(GraphicsImage, PixelsAreCopiedOnceAndReloadedFromTheData)
{
	Runtime rt;
	ASSERT_TRUE(rt.run(std::string(PATTERN) + "data = pattern(16, 16) img = vemo.graphics.newImage(data)"
											 " data:mapPixel(function() return 255, 255, 255, 255 end)"
											 " vemo.graphics.draw(img, 10, 10)"));
	SDL_Surface *src = patternSurface(16, 16);
	SDL_Surface *o = oracle();
	blit(src, nullptr, o, 10, 10);
	EXPECT_TRUE(sameFrame(o));

	// Unloading and loading again takes the data's current pixels.
	lua_getglobal(rt.L, "img");
	vemo::graphics::sdl::Image *image = vemo::graphics::luax_checkimage(rt.L, -1);
	lua_pop(rt.L, 1);
	image->unloadVolatile();
	ASSERT_TRUE(rt.run("vemo.graphics.draw(img, 100, 10)"));
	EXPECT_TRUE(sameFrame(o));
	EXPECT_TRUE(image->loadVolatile());
	ASSERT_TRUE(rt.run("vemo.graphics.draw(img, 100, 10)"));
	boxRGBA(o, 100, 10, 115, 25, 255, 255, 255, 255);
	EXPECT_TRUE(sameFrame(o));
	SDL_FreeSurface(o);
	SDL_FreeSurface(src);
}

TEST(GraphicsImage, AnImageMadeBeforeTheScreenNeverDraws)
{
	Runtime rt(false);
	ASSERT_TRUE(rt.run(std::string(PATTERN) + "img = vemo.graphics.newImage(pattern(8, 8))"
											 " assert(vemo.graphics.setMode(320, 240)) vemo.graphics.clear()"
											 " vemo.graphics.draw(img, 10, 10) vemo.graphics.draw(img, 10, 10, 1)"));
	SDL_Surface *o = oracle();
	EXPECT_TRUE(sameFrame(o));
	SDL_FreeSurface(o);
}

TEST(GraphicsImage, EmptyImagesDrawNothing)
{
	Runtime rt;
	ASSERT_TRUE(rt.run("local g = vemo.graphics"
					   " local a = g.newImage(vemo.image.newImageData(0, 5))"
					   " local b = g.newImage(vemo.image.newImageData(5, 0))"
					   " assert(a:getWidth() == 0 and a:getHeight() == 5 and b:getHeight() == 0)"
					   " g.draw(a, 1, 1) g.draw(b, 1, 1) g.draw(a, 1, 1, 1, 2) g.draw(b, 1, 1, 0, 3)"
					   " g.drawq(a, g.newQuad(0, 0, 1, 1, 1, 1), 1, 1, 1)"));
	SDL_Surface *o = oracle();
	EXPECT_TRUE(sameFrame(o));
	SDL_FreeSurface(o);
}

// Each setMode may hand out another video surface: what was made under the first one
// draws onto whatever screen is current, never onto a freed one.
TEST(GraphicsImage, ImagesAndFontsDrawOnTheScreenOfTheLatestMode)
{
	Runtime rt;
	ASSERT_TRUE(rt.run(std::string(PATTERN) + "img = vemo.graphics.newImage(pattern(20, 20))"
											 " font = vemo.graphics.newFont(12)"
											 " assert(vemo.graphics.setMode(200, 150)) vemo.graphics.clear()"
											 " vemo.graphics.draw(img, 150, 120) vemo.graphics.draw(img, 5, 5, 0.3)"));
	SDL_Surface *screen = SDL_GetVideoSurface();
	ASSERT_EQ(200, screen->w);
	SDL_Surface *src = patternSurface(20, 20);
	SDL_Surface *o = oracle();
	blit(src, nullptr, o, 150, 120);
	SDL_Surface *t = turned(src, 0.3f, 1, 1);
	blit(t, nullptr, o, 5, 5);
	EXPECT_TRUE(sameFrame(o));
	SDL_FreeSurface(t);
	SDL_FreeSurface(o);

	// Text made under the first mode prints on the new screen too.
	ASSERT_TRUE(rt.run("vemo.graphics.clear() vemo.graphics.setFont(font) vemo.graphics.print('Hello', 10, 10)"));
	EXPECT_GT(litPixels(SDL_GetVideoSurface()), 20);

	// After a failed mode nothing draws; a later good one brings the screen back.
	ASSERT_TRUE(rt.run("assert(not vemo.graphics.setMode(-3, 5)) vemo.graphics.draw(img, 0, 0)"
					   " vemo.graphics.print('Hello', 0, 0)"
					   " assert(vemo.graphics.setMode(100, 100)) vemo.graphics.clear()"
					   " vemo.graphics.draw(img, 1, 2)"));
	o = oracle();
	blit(src, nullptr, o, 1, 2);
	EXPECT_TRUE(sameFrame(o));
	SDL_FreeSurface(o);
	SDL_FreeSurface(src);
}

// The renderer can go before the images do (a state's proxies are collected in any order):
// they then draw nothing and are freed cleanly.
TEST(GraphicsImage, ImagesOutliveTheRenderer)
{
	Runtime rt;
	ASSERT_TRUE(rt.run(std::string(PATTERN) + "img = vemo.graphics.newImage(pattern(4, 4))"
											 " font = vemo.graphics.newFont(10)"
											 " draw, print = vemo.graphics.draw, vemo.graphics.print1"
											 " local p = vemo._modules.graphics getmetatable(p).__gc(p)"));
	EXPECT_EQ(nullptr, vemo::graphics::sdl::instance);
	ASSERT_TRUE(rt.run("draw(img, 0, 0) draw(img, 0, 0, 1)"));
	EXPECT_NE(std::string::npos, rt.message("print, 'x', 0, 0").find("unloaded"));
	// Opening the module again makes a new renderer.
	ASSERT_TRUE(rt.run("package.loaded['vemo.graphics'] = nil require('vemo.graphics')"
					   " assert(vemo.graphics.setMode(50, 50)) vemo.graphics.clear() draw(img, 0, 0)"));
	EXPECT_NE(nullptr, vemo::graphics::sdl::instance);
}

namespace
{

// Mostly opaque: whole opaque rows, rows with runs of opaque pixels among translucent and
// transparent ones. seed changes every colour, so two of them tell which was drawn.
Uint32 opaquePixel(int x, int y, int seed)
{
	Uint32 r = (x * 37 + seed) % 256, g = (y * 53 + seed * 3) % 256, b = (x * y * 11 + seed) % 256;
	Uint32 a = y % 3 != 2 || x % 11 < 8 ? 255 : ((x + y) * 29) % 256;
	return r << 24 | g << 16 | b << 8 | a;
}

const char *OPAQUE_PATTERN = "function opaque(w, h, seed, d)"
							 "  d = d or vemo.image.newImageData(w, h)"
							 "  d:mapPixel(function(x, y)"
							 "    local a = ((x + y) * 29) % 256"
							 "    if y % 3 ~= 2 or x % 11 < 8 then a = 255 end"
							 "    return (x * 37 + seed) % 256, (y * 53 + seed * 3) % 256, (x * y * 11 + seed) % 256, a"
							 "  end)"
							 "  return d "
							 "end ";

SDL_Surface *opaqueSurface(int w, int h, int seed)
{
	SDL_Surface *s = SDL_CreateRGBSurface(SDL_SRCALPHA, w, h, 32, 0xFF000000, 0x00FF0000, 0x0000FF00,
										  0x000000FF);
	for (int y = 0; y < h; y++)
		for (int x = 0; x < w; x++)
			((Uint32 *) ((Uint8 *) s->pixels + y * s->pitch))[x] = opaquePixel(x, y, seed);
	return s;
}

} // anonymous namespace

// Opaque pixels are cut to the screen ahead of time, from the pixels copied when the image
// is made and again when it is loaded again: draws and quads over a random picture, past
// every edge, give SDL's blit of those pixels.
TEST(GraphicsImage, OpaquePixelsAreThoseOfTheCopy)
{
	Runtime rt;
	ASSERT_TRUE(rt.run(std::string(OPAQUE_PATTERN) + "data = opaque(61, 37, 1) img = vemo.graphics.newImage(data)"
													 " opaque(61, 37, 2, data)"
													 " q = vemo.graphics.newQuad(5, 3, 33, 17, 61, 37)"));
	lua_getglobal(rt.L, "img");
	vemo::graphics::sdl::Image *image = vemo::graphics::luax_checkimage(rt.L, -1);
	lua_pop(rt.L, 1);
	std::mt19937 rng(12);
	const int at[][2] = {{0, 0}, {3, 4}, {-20, 10}, {300, 220}, {-60, -36}, {280, -5}, {100, 230}};

	for (int seed : {1, 2})
	{
		SCOPED_TRACE("seed " + std::to_string(seed));
		SDL_Surface *src = opaqueSurface(61, 37, seed);
		eachPath([&](Path) {
			SDL_Surface *screen = SDL_GetVideoSurface();
			for (int y = 0; y < screen->h; y++)
				for (int x = 0; x < screen->w; x++)
					((Uint16 *) ((Uint8 *) screen->pixels + y * screen->pitch))[x] = (Uint16) rng();
			SDL_Surface *o = oracle();
			SDL_BlitSurface(screen, nullptr, o, nullptr);
			std::string lua;
			SDL_Rect part = {5, 3, 33, 17};
			for (auto &p : at)
			{
				std::string xy = std::to_string(p[0]) + ", " + std::to_string(p[1]);
				lua += "vemo.graphics.draw(img, " + xy + ") vemo.graphics.drawq(img, q, " + xy + ") ";
				blit(src, nullptr, o, p[0], p[1]);
				blit(src, &part, o, p[0], p[1]);
			}
			ASSERT_TRUE(rt.run(lua));
			EXPECT_TRUE(sameFrame(o));
			SDL_FreeSurface(o);
		});
		SDL_FreeSurface(src);
		// Loaded again: the data's pixels now.
		image->unloadVolatile();
		EXPECT_TRUE(image->loadVolatile());
	}
}
