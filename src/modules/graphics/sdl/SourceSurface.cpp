/*
 * Makes and frees the 32-bit surface; reset drops the cut pixels with it, so after create blits
 * blend plainly until prepare runs.
 */
#include "graphics/sdl/SourceSurface.h"

namespace vemo
{
namespace graphics
{
namespace sdl
{

bool SourceSurface::create(int w, int h, Uint32 rmask, Uint32 gmask, Uint32 bmask, Uint32 amask)
{
	reset();
	surface = SDL_CreateRGBSurface(SDL_SRCALPHA, w, h, 32, rmask, gmask, bmask, amask);
	return surface != nullptr;
}

void SourceSurface::reset()
{
	if (surface != nullptr)
		SDL_FreeSurface(surface);
	surface = nullptr;
	opaque.reset();
}

} // sdl
} // graphics
} // vemo
