#ifndef VEMO_GRAPHICS_SDL_BOX_H
#define VEMO_GRAPHICS_SDL_BOX_H

#include <SDL/SDL.h>

namespace vemo
{
namespace graphics
{
namespace sdl
{

// SDL_gfx's boxRGBA with the same pixels and the same answer: both corners included, the
// corners put in order, the box clipped to the surface's clip rectangle. An opaque colour
// on a 16-bit surface that SDL need not lock is SDL_gfx's own mapped value stored in every
// pixel, which is written here with vector stores; boxRGBA walks it pixel by pixel. Every
// other colour and surface goes to boxRGBA itself.
int box(SDL_Surface *dst, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Uint8 r, Uint8 g, Uint8 b, Uint8 a);

} // sdl
} // graphics
} // vemo

#endif
