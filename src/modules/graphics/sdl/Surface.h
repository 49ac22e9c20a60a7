#ifndef VEMO_GRAPHICS_SDL_SURFACE_H
#define VEMO_GRAPHICS_SDL_SURFACE_H

#include <SDL/SDL.h>

namespace vemo
{
namespace graphics
{
namespace sdl
{

// Pixels. SDL 1.2 keeps a surface's pitch in 16 bits: no 32-bit surface is wider.
const int MAX_SURFACE_SIDE = 16383;

// Not a surface SDL must lock, nor one it has RLE-encoded: its pixels can be written as
// they are, where any other goes through SDL.
inline bool writableUnlocked(const SDL_Surface *s)
{
	return s->locked == 0 && s->offset == 0 && (s->flags & (SDL_HWSURFACE | SDL_ASYNCBLIT | SDL_RLEACCEL)) == 0;
}

} // sdl
} // graphics
} // vemo

#endif
