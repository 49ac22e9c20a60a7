// Drawing through vemo.graphics against the same SDL and SDL_gfx calls made directly on the
// same 16-bit screen. Compare the pairs: vemo/X against direct/X.
#include "harness.h"

#include <SDL/SDL.h>
#include <SDL/SDL_gfxPrimitives.h>
#include <SDL/SDL_image.h>
#include <SDL/SDL_rotozoom.h>

extern "C" {
#include <lauxlib.h>
}

namespace
{

// Must equal the loop counts of the 1000-step functions in SETUP, or the items per second of a
// pair no longer compare.
const int COUNT = 1000;
lua_State *L = nullptr;
// The direct side's picture, loaded by whichever direct image case runs first and then shared. The
// Lua global of the same name is a separate object.
SDL_Surface *tree = nullptr;

const char SETUP[] = R"(
	local g = vemo.graphics
	g.setMode(320, 240, false, false, 0)
	tree = g.newImage(vemo._tree01_png)
	function rectangles()
		for i = 1, 1000 do g.rectangle("fill", i % 300, i % 200, 20, 20) end
	end
	function lines()
		for i = 1, 1000 do g.line(0, i % 240, 319, 239 - i % 240) end
	end
	function images()
		for i = 1, 1000 do g.draw(tree, i % 300 - 100, i % 200 - 100) end
	end
	function rotated()
		for i = 1, 100 do g.draw(tree, 160, 120, i * 0.01, 0.5, 0.5, 128, 128) end
	end
)";

void setUp()
{
	// Later calls return here, so all cases share one state and one screen.
	if (L != nullptr)
		return;
	const char *modules[] = {"vemo.filesystem", "vemo.image", "vemo.font", "vemo.graphics", nullptr};
	L = bench::newState(modules);
	bench::run(L, SETUP);
}

// The direct side decodes the same picture the same way: SDL_image, then 32-bit RGBA.
SDL_Surface *loadTree()
{
	SDL_Surface *loaded = IMG_Load("src/boot/resources/tree01.png");
	if (loaded == nullptr)
		return nullptr;
	// Zeroed first, so the palette and the loss fields that are not set below are null and 0, as
	// fits four full 8-bit channels.
	SDL_PixelFormat fmt = {};
	fmt.BitsPerPixel = 32;
	fmt.BytesPerPixel = 4;
	fmt.Rmask = 0xFF000000;
	fmt.Gmask = 0x00FF0000;
	fmt.Bmask = 0x0000FF00;
	fmt.Amask = 0x000000FF;
	// Each shift has to agree with its mask: red under 0xFF000000 sits 24 bits up.
	fmt.Rshift = 24;
	fmt.Gshift = 16;
	fmt.Bshift = 8;
	fmt.Ashift = 0;
	fmt.alpha = 255;
	SDL_Surface *converted = SDL_ConvertSurface(loaded, &fmt, SDL_SWSURFACE | SDL_SRCALPHA);
	SDL_FreeSurface(loaded);
	return converted;
}

void vemoRectangles(benchmark::State &state)
{
	setUp();
	for (auto _ : state)
		bench::call(L, "rectangles");
	state.SetItemsProcessed(state.iterations() * COUNT);
}

// boxRGBA includes both corners, hence the - 1: from x = 10 the box runs to 29, which is 20
// pixels, as wide as the Lua side's rectangle.
void directRectangles(benchmark::State &state)
{
	setUp();
	SDL_Surface *screen = SDL_GetVideoSurface();
	for (auto _ : state)
		for (int i = 1; i <= COUNT; i++)
			boxRGBA(screen, i % 300, i % 200, i % 300 + 20 - 1, i % 200 + 20 - 1, 255, 255, 255, 255);
	state.SetItemsProcessed(state.iterations() * COUNT);
}

void vemoLines(benchmark::State &state)
{
	setUp();
	for (auto _ : state)
		bench::call(L, "lines");
	state.SetItemsProcessed(state.iterations() * COUNT);
}

void directLines(benchmark::State &state)
{
	setUp();
	SDL_Surface *screen = SDL_GetVideoSurface();
	for (auto _ : state)
		for (int i = 1; i <= COUNT; i++)
			lineRGBA(screen, 0, i % 240, 319, 239 - i % 240, 255, 255, 255, 255);
	state.SetItemsProcessed(state.iterations() * COUNT);
}

void vemoImages(benchmark::State &state)
{
	setUp();
	for (auto _ : state)
		bench::call(L, "images");
	state.SetItemsProcessed(state.iterations() * COUNT);
}

void directImages(benchmark::State &state)
{
	setUp();
	// Decoding happens before the timed loop, so it does not count towards the result.
	if (tree == nullptr)
		tree = loadTree();
	if (tree == nullptr)
	{
		// The path is relative to the working directory. After SkipWithError the case must return
		// without drawing, as tree is null.
		state.SkipWithError("run from the source folder: src/boot/resources/tree01.png");
		return;
	}
	SDL_Surface *screen = SDL_GetVideoSurface();
	for (auto _ : state)
		for (int i = 1; i <= COUNT; i++)
		{
			// x runs from -100 to 199 and y from -100 to 99, so many draws start off the screen
			// and include SDL's clipping. The blit changes r, so it is built anew for each draw.
			SDL_Rect r = {(Sint16) (i % 300 - 100), (Sint16) (i % 200 - 100), 0, 0};
			SDL_BlitSurface(tree, nullptr, screen, &r);
		}
	state.SetItemsProcessed(state.iterations() * COUNT);
}

void vemoRotated(benchmark::State &state)
{
	setUp();
	for (auto _ : state)
		bench::call(L, "rotated");
	// This case draws 100 times per call, not COUNT times.
	state.SetItemsProcessed(state.iterations() * 100);
}

void directRotated(benchmark::State &state)
{
	setUp();
	if (tree == nullptr)
		tree = loadTree();
	if (tree == nullptr)
	{
		state.SkipWithError("run from the source folder: src/boot/resources/tree01.png");
		return;
	}
	SDL_Surface *screen = SDL_GetVideoSurface();
	for (auto _ : state)
		for (int i = 1; i <= 100; i++)
		{
			// Converts radians to degrees and flips the direction. The rotated copy is a new
			// surface, so making and freeing it is part of the measured time.
			SDL_Surface *t = rotozoomSurfaceXY(tree, i * 0.01f * -57.29578f, 0.5, 0.5, 0);
			SDL_Rect r = {100, 60, 0, 0};
			SDL_BlitSurface(t, nullptr, screen, &r);
			SDL_FreeSurface(t);
		}
	state.SetItemsProcessed(state.iterations() * 100);
}

} // anonymous namespace

// Registration order is the order of the report, which keeps the two sides of each pair next to
// each other.
BENCHMARK(vemoRectangles);
BENCHMARK(directRectangles);
BENCHMARK(vemoLines);
BENCHMARK(directLines);
BENCHMARK(vemoImages);
BENCHMARK(directImages);
BENCHMARK(vemoRotated);
BENCHMARK(directRotated);
BENCHMARK_MAIN();
