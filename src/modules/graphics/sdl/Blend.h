#ifndef VEMO_GRAPHICS_SDL_BLEND_H
#define VEMO_GRAPHICS_SDL_BLEND_H

#include "graphics/sdl/OpaquePixels.h"

#include <SDL/SDL.h>

namespace vemo
{
namespace graphics
{
namespace sdl
{

// SDL_UpperBlit with the same pixels, clipping, rectangle written back and answer. A 32-bit
// surface with per-pixel alpha (red high as images have it, or low as glyphs have it) onto
// RGB565 is blended here, vectorised, several times faster than SDL's generic blend; every
// other pair goes to SDL_UpperBlit. opaque, when not null, is src's, made from its pixels.
int blit(SDL_Surface *src, SDL_Rect *srcrect, SDL_Surface *dst, SDL_Rect *dstrect,
		 const OpaquePixels *opaque = nullptr);

namespace blend
{

// The ways of running the blend. AUTO takes the widest the processor offers.
enum Path
{
	PATH_AUTO,
	PATH_SCALAR,
	PATH_SSE2,
	PATH_AVX2,
};

// Not for the renderer: lets a test run each path on a processor that offers wider ones.
// Answers false, and changes nothing, when this processor (or build) cannot run `path`.
bool usePath(Path path);

// The path that blit takes now (never AUTO).
Path currentPath();

// Where the channels of a 32-bit source pixel are.
enum Layout
{
	RGBA_HIGH, // images: red 0xFF000000 ... alpha 0x000000FF
	RGBA_LOW,  // glyphs: red 0x000000FF ... alpha 0xFF000000
};

// The layout of a source surface that blit blends itself (onto RGB565), or false.
bool sourceLayout(const SDL_Surface *src, Layout &layout);

// Whether blit blends this pair itself rather than calling SDL_UpperBlit.
bool blendsItself(const SDL_Surface *src, const SDL_Surface *dst);

} // blend

} // sdl
} // graphics
} // vemo

#endif
