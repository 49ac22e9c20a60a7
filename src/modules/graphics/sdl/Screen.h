#ifndef VEMO_GRAPHICS_SDL_SCREEN_H
#define VEMO_GRAPHICS_SDL_SCREEN_H

#include "core/Object.h"

#include <SDL/SDL.h>

#include <atomic>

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

} // sdl
} // graphics
} // vemo

#endif
