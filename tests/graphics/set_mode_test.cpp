// The screen size: a side of 0 lets SDL choose it, and the renderer then draws on the whole
// surface SDL gave; sizes SDL refuses are reported with SDL's own words. Frames are compared
// with the same SDL_gfx calls made directly on a surface of the screen's format.
#include "screen.h"

#include <SDL/SDL_gfxPrimitives.h>

#include <climits>
#include <string>
#include <vector>

using namespace graphicstest;

namespace
{

// Clears to a colour and draws a box into the bottom-right corner and a line across: a
// renderer that takes the screen for smaller than it is leaves most of it black.
const char *DRAW = "local g = vemo.graphics g.setBackgroundColor(10, 200, 30) g.clear()"
				   " g.setColor(250, 20, 90, 255) g.rectangle('fill', W - 20, H - 20, 19, 19)"
				   " g.line(0, H - 1, W - 1, 0) g.present()";

void drawOracle(SDL_Surface *o, int w, int h)
{
	boxRGBA(o, 0, 0, (Sint16) w, (Sint16) h, 10, 200, 30, 255);
	boxRGBA(o, (Sint16) (w - 20), (Sint16) (h - 20), (Sint16) (w - 1), (Sint16) (h - 1), 250, 20, 90, 255);
	lineRGBA(o, 0, (Sint16) (h - 1), (Sint16) (w - 1), 0, 250, 20, 90, 255);
}

// setMode's answer and what it wrote to standard error.
bool setMode(Runtime &rt, int w, int h, std::string &err)
{
	::testing::internal::CaptureStderr();
	bool ok = rt.run("ok = vemo.graphics.setMode(" + std::to_string(w) + ", " + std::to_string(h) +
					 ") assert(vemo.graphics.isCreated() == ok)");
	err = ::testing::internal::GetCapturedStderr();
	EXPECT_TRUE(ok);
	lua_getglobal(rt.L, "ok");
	bool result = lua_toboolean(rt.L, -1) != 0;
	lua_pop(rt.L, 1);
	return result;
}

} // anonymous namespace

TEST(GraphicsScreen, ASideOfZeroTakesTheSizeOfTheSurfaceSdlGives)
{
	Runtime rt(false);
	std::string err;
	// Without a mode before it, the dummy driver has no size to offer.
	EXPECT_FALSE(setMode(rt, 0, 0, err));
	EXPECT_EQ("Could not set video mode: Invalid width or height\n", err);

	struct Step
	{
		int w, h;     // asked for
		int gotW, gotH; // the surface SDL gives: 0 keeps the current side
	};
	const std::vector<Step> steps = {
		{320, 240, 320, 240}, {0, 0, 320, 240}, {0, 100, 320, 100}, {150, 0, 150, 100},
		{0, 0, 150, 100},     {64, 48, 64, 48}, {0, 0, 64, 48},
	};
	for (const Step &s : steps)
	{
		SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
		ASSERT_TRUE(setMode(rt, s.w, s.h, err));
		EXPECT_EQ("", err);
		SDL_Surface *screen = SDL_GetVideoSurface();
		ASSERT_EQ(s.gotW, screen->w);
		ASSERT_EQ(s.gotH, screen->h);
		ASSERT_TRUE(rt.run("W, H = " + std::to_string(s.gotW) + ", " + std::to_string(s.gotH) + " " + DRAW));
		SDL_Surface *o = oracle();
		drawOracle(o, s.gotW, s.gotH);
		EXPECT_TRUE(sameFrame(o));
		SDL_FreeSurface(o);
	}
}

TEST(GraphicsScreen, SizesSdlRefusesAreReportedInItsOwnWords)
{
	Runtime rt;
	std::string err;
	const int refused[][2] = {{-5, 240}, {240, -5}, {-1, -1}, {-1, 0}, {0, -1}, {INT_MIN, 10}, {10, INT_MIN}};
	for (const auto &size : refused)
	{
		SCOPED_TRACE(std::to_string(size[0]) + "x" + std::to_string(size[1]));
		EXPECT_FALSE(setMode(rt, size[0], size[1], err));
		EXPECT_EQ("Could not set video mode: Invalid width or height\n", err);
		// Nothing is drawn without a screen.
		EXPECT_TRUE(rt.run("W, H = 320, 240 " + std::string(DRAW)));
	}
	// Sides that 16-bit rectangles cannot hold are refused before SDL sees them.
	EXPECT_FALSE(setMode(rt, 40000, 10, err));
	EXPECT_EQ("Could not set video mode: Invalid size 40000x10\n", err);
	EXPECT_FALSE(setMode(rt, 10, 32768, err));
	EXPECT_EQ("Could not set video mode: Invalid size 10x32768\n", err);

	// A refused size leaves SDL's current mode as it was: 0 then takes that one.
	ASSERT_TRUE(setMode(rt, 0, 0, err));
	SDL_Surface *screen = SDL_GetVideoSurface();
	ASSERT_EQ(320, screen->w);
	ASSERT_EQ(240, screen->h);
	ASSERT_TRUE(rt.run("W, H = 320, 240 " + std::string(DRAW)));
	SDL_Surface *o = oracle();
	drawOracle(o, 320, 240);
	EXPECT_TRUE(sameFrame(o));
	SDL_FreeSurface(o);
}
