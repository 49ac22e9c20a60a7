#ifndef VEMO_GRAPHICS_SDL_SCREEN_H
#define VEMO_GRAPHICS_SDL_SCREEN_H

#include "core/Object.h"

#include <SDL/SDL.h>

#include <atomic>
#include <climits>
#include <cstdint>

namespace vemo
{
namespace graphics
{
namespace sdl
{

// The screen as images and glyphs see it: they retain this and look the surface up at
// each draw, since SDL may free the video surface at any change of mode.
class Screen : public Object
{
public:
	// Null while there is no screen (no mode yet, a failed mode, the renderer gone).
	SDL_Surface *getSurface() const { return surface.load(std::memory_order_relaxed); }
	void setSurface(SDL_Surface *s) { surface.store(s, std::memory_order_relaxed); }

private:
	std::atomic<SDL_Surface *> surface{nullptr};
};

// Pixels. SDL 1.2 keeps a surface's pitch in 16 bits: no 32-bit surface is wider.
const int MAX_SURFACE_SIDE = 16383;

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
