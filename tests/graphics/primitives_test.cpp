// Primitives, colours and clearing, drawn through vemo.graphics and compared with the same
// SDL_gfx calls made directly on a surface of the screen's format.
#include "screen.h"

#include <SDL/SDL_gfxPrimitives.h>

#include <functional>
#include <vector>

using namespace graphicstest;

namespace
{

struct Case
{
	const char *lua;
	std::function<void(SDL_Surface *)> oracle;
};

const Uint8 W = 255;

void runCases(Runtime &rt, const std::vector<Case> &cases)
{
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.lua);
		ASSERT_TRUE(rt.run("local g = vemo.graphics g.setBackgroundColor(0, 0, 0) g.clear() "
						   "g.setColor(255, 255, 255, 255) "
						   + std::string(c.lua)));
		SDL_Surface *o = oracle();
		c.oracle(o);
		EXPECT_TRUE(sameFrame(o));
		SDL_FreeSurface(o);
	}
}

} // anonymous namespace

TEST(GraphicsPrimitives, DrawThroughSdlGfxWithCoordinatesCutTo16Bits)
{
	Runtime rt;
	std::vector<Case> cases = {
		// A new renderer draws in opaque white.
		{"g.point(5, 5) g.point(300.7, 7.9)",
		 [](SDL_Surface *o) {
			 pixelRGBA(o, 5, 5, W, W, W, W);
			 pixelRGBA(o, 300, 7, W, W, W, W);
		 }},
		// Channels keep their low 8 bits; a missing alpha is 255.
		{"g.setColor(300, -1, 0, 255) g.rectangle('fill', 10, 10, 9, 4)"
		 " g.setColor(1, 2, 260) g.rectangle('fill', 40, 40, 3, 3)",
		 [](SDL_Surface *o) {
			 boxRGBA(o, 10, 10, 19, 14, 44, 255, 0, 255);
			 boxRGBA(o, 40, 40, 43, 43, 1, 2, 4, 255);
		 }},
		// Both corners belong to the rectangle: w + 1 by h + 1 pixels.
		{"g.rectangle('line', 10, 10, 9, 4) g.rectangle('fill', 50, 60, 0, 0)",
		 [](SDL_Surface *o) {
			 rectangleRGBA(o, 10, 10, 19, 14, W, W, W, W);
			 pixelRGBA(o, 50, 60, W, W, W, W);
		 }},
		// Truncation toward zero, then the low 16 bits: 65546 is 10, 40000 is -25536.
		{"g.line(2.9, -2.9, 65546.5, 100.2) g.line(0, 40000, 300, 20)"
		 " g.rectangle('fill', 65636, -65436, 5.9, 5.9)",
		 [](SDL_Surface *o) {
			 lineRGBA(o, 2, -2, 10, 100, W, W, W, W);
			 lineRGBA(o, 0, -25536, 300, 20, W, W, W, W);
			 boxRGBA(o, 100, 100, 105, 105, W, W, W, W);
		 }},
		// The alpha is blended by SDL_gfx; the segment count is not used.
		{"g.setColor(200, 100, 50, 128) g.circle('fill', 100, 100, 30, 3)"
		 " g.circle('line', 100, 100, 40, 300) g.circle('line', 200, 100, 20.9, 0)",
		 [](SDL_Surface *o) {
			 filledCircleRGBA(o, 100, 100, 30, 200, 100, 50, 128);
			 circleRGBA(o, 100, 100, 40, 200, 100, 50, 128);
			 circleRGBA(o, 200, 100, 20, 200, 100, 50, 128);
		 }},
		{"g.triangle('fill', 10, 20, 100.5, 40, 50, 200.9) g.setColor(0, 255, 0, 90)"
		 " g.triangle('line', 5, 5, 300, 50, 150, 230)",
		 [](SDL_Surface *o) {
			 filledTrigonRGBA(o, 10, 20, 100, 40, 50, 200, W, W, W, W);
			 trigonRGBA(o, 5, 5, 300, 50, 150, 230, 0, 255, 0, 90);
		 }},
		// A series or one table: segments joining consecutive points.
		{"g.line(10, 10, 100, 20, 50, 200) g.line({200, 10, 300, 100, 210, 230, 5, 5})",
		 [](SDL_Surface *o) {
			 lineRGBA(o, 10, 10, 100, 20, W, W, W, W);
			 lineRGBA(o, 100, 20, 50, 200, W, W, W, W);
			 lineRGBA(o, 200, 10, 300, 100, W, W, W, W);
			 lineRGBA(o, 300, 100, 210, 230, W, W, W, W);
			 lineRGBA(o, 210, 230, 5, 5, W, W, W, W);
		 }},
		// Tables of one point or none draw nothing; values that are no number count as 0.
		{"g.line({10, 10}) g.line({}) g.line(50, 60, 'x', 70, 90, 100)",
		 [](SDL_Surface *o) {
			 lineRGBA(o, 50, 60, 0, 70, W, W, W, W);
			 lineRGBA(o, 0, 70, 90, 100, W, W, W, W);
		 }},
		{"g.polygon('fill', 10, 20, 30, 40, 50, 60, 5, 100)"
		 " g.setColor(255, 0, 0, 200) g.polygon('line', {100, 100, 300, 120, 250, 230, 120.9, 200})",
		 [](SDL_Surface *o) {
			 Sint16 xs[] = {10, 30, 50, 5}, ys[] = {20, 40, 60, 100};
			 filledPolygonRGBA(o, xs, ys, 4, W, W, W, W);
			 Sint16 xs2[] = {100, 300, 250, 120}, ys2[] = {100, 120, 230, 200};
			 polygonRGBA(o, xs2, ys2, 4, 255, 0, 0, 200);
		 }},
		// Fewer than three vertices in a table reach SDL_gfx, which draws nothing.
		{"g.polygon('fill', {}) g.polygon('line', {1, 2, 3, 4})", [](SDL_Surface *) {}},
		// Entries beyond a table's list part find no place in the vertex arrays.
		{"local t = {10, 10, 100, 10, 50, 80} t.extra = 7 t[10] = 300 g.polygon('fill', t)",
		 [](SDL_Surface *o) {
			 Sint16 xs[] = {10, 100, 50}, ys[] = {10, 10, 80};
			 filledPolygonRGBA(o, xs, ys, 3, W, W, W, W);
		 }},
		// Numbers that are no number draw nothing.
		{"local nan, inf = 0/0, 1/0 g.point(nan, 5) g.line(0, 0, inf, 10) g.line(1, 2, 3, nan, 5, 6)"
		 " g.rectangle('fill', nan, 0, 10, 10) g.rectangle('line', 0, 0, inf, 10)"
		 " g.circle('fill', 50, 50, nan, 10) g.triangle('fill', 0, 0, 10, nan, 20, 20)",
		 [](SDL_Surface *) {}},
		// The segment count alone is not a coordinate.
		{"g.circle('fill', 50, 50, 10, 0/0)",
		 [](SDL_Surface *o) { filledCircleRGBA(o, 50, 50, 10, W, W, W, W); }},
	};
	runCases(rt, cases);
}

TEST(GraphicsPrimitives, ClearFillsTheScreenWithTheBackgroundColour)
{
	Runtime rt;
	std::vector<Case> cases = {
		{"g.setBackgroundColor(89, 157, 220) g.clear()",
		 [](SDL_Surface *o) { boxRGBA(o, 0, 0, 320, 240, 89, 157, 220, 255); }},
		// The low 8 bits, and always opaque.
		{"g.setBackgroundColor(256, 513, -1) g.clear()",
		 [](SDL_Surface *o) { boxRGBA(o, 0, 0, 320, 240, 0, 1, 255, 255); }},
		// The drawing colour does not touch the background.
		{"g.setColor(10, 20, 30, 40) g.clear()", [](SDL_Surface *) {}},
	};
	runCases(rt, cases);
}

TEST(GraphicsPrimitives, NothingIsDrawnWithoutAScreen)
{
	Runtime rt(false);
	EXPECT_TRUE(rt.run("local g = vemo.graphics assert(not g.isCreated())"
					   " g.clear() g.present() g.point(1, 1) g.line(1, 1, 5, 5) g.line(1, 2, 3, 4, 5)"
					   " g.line('not a table') g.rectangle('fill', 0, 0, 5, 5)"
					   " g.polygon('fill', 1, 2, 3, 4, 5, 6) g.print('x', 0, 0)"));
	// The argument checks that come before the screen test still run.
	EXPECT_EQ("Error: function requires at least 3 vertices.",
			  rt.message("vemo.graphics.polygon, 'fill', 1, 2, 3, 4"));
	EXPECT_EQ("Incorrect draw mode solid", rt.message("vemo.graphics.rectangle, 'solid', 0, 0, 1, 1"));
	EXPECT_EQ(nullptr, SDL_GetVideoSurface());
}

TEST(GraphicsPrimitives, AFailedSetModeLeavesNoScreen)
{
	Runtime rt;
	EXPECT_TRUE(rt.run("local g = vemo.graphics assert(g.isCreated())"
					   " assert(g.setMode(-1, 10) == false) assert(not g.isCreated())"
					   " g.clear() g.present() g.rectangle('fill', 0, 0, 50, 50)"
					   " assert(g.checkMode(-1, 10) == false) assert(g.checkMode(320, 240))"
					   " assert(g.setMode(320, 240, false, false, 8)) assert(g.isCreated())"));
}
