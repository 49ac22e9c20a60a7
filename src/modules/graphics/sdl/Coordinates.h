#ifndef VEMO_GRAPHICS_SDL_COORDINATES_H
#define VEMO_GRAPHICS_SDL_COORDINATES_H

#include <SDL/SDL.h>

#include <climits>
#include <cstdint>

namespace vemo
{
namespace graphics
{
namespace sdl
{

// A number truncated toward zero to an int. Values no int can hold (and NaN) give
// INT_MIN, what the processor's own conversion gives, without undefined behaviour.
inline int toInt(double v)
{
	if (v > -2147483649.0 && v < 2147483648.0)
		return (int) v;
	return INT_MIN;
}

// SDL_gfx and SDL_Rect take 16-bit coordinates: keep the low 16 bits, as a signed value.
inline Sint16 cut16(int v)
{
	return (Sint16) (uint16_t) (unsigned) v;
}

inline Sint16 toSint16(double v)
{
	return cut16(toInt(v));
}

} // sdl
} // graphics
} // vemo

#endif
