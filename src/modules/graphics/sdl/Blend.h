#ifndef VEMO_GRAPHICS_SDL_BLEND_H
#define VEMO_GRAPHICS_SDL_BLEND_H

#include <SDL/SDL.h>

namespace vemo
{
namespace graphics
{
namespace sdl
{

// SDL_UpperBlit with the same pixels, the same clipping, the same rectangle written back
// and the same answer. The pairs the renderer draws all the time, a 32-bit surface with
// per-pixel alpha (red in the high byte as images have it, or in the low byte as glyphs
// have it) onto an RGB565 surface, are blended here, vectorised; SDL's own per-pixel
// blend for them works through every channel with generic code and is several times
// slower. Every other pair goes to SDL_UpperBlit itself.
int blit(SDL_Surface *src, SDL_Rect *srcrect, SDL_Surface *dst, SDL_Rect *dstrect);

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

// Whether blit blends this pair itself rather than calling SDL_UpperBlit.
bool handles(const SDL_Surface *src, const SDL_Surface *dst);

} // blend

} // sdl
} // graphics
} // vemo

#endif
