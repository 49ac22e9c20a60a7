#ifndef VEMO_GRAPHICS_SDL_BOX_H
#define VEMO_GRAPHICS_SDL_BOX_H

#include <SDL/SDL.h>

namespace vemo
{
namespace graphics
{
namespace sdl
{

// SDL_gfx's boxRGBA, corners in pixels and both included, with the same pixels and answer:
// an opaque colour on a 16-bit surface SDL need not lock is stored here with vector stores
// (boxRGBA walks it pixel by pixel); every other case goes to boxRGBA itself.
int box(SDL_Surface *dst, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Uint8 r, Uint8 g, Uint8 b, Uint8 a);

} // sdl
} // graphics
} // vemo

#endif
