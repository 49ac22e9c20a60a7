#ifndef VEMO_GRAPHICS_SDL_SOURCESURFACE_H
#define VEMO_GRAPHICS_SDL_SOURCESURFACE_H

#include "graphics/sdl/Blend.h"
#include "graphics/sdl/OpaquePixels.h"

#include <SDL/SDL.h>

#include <memory>

namespace vemo
{
namespace graphics
{
namespace sdl
{

// The 32-bit surface with per-pixel alpha that an image or a glyph blits, and its opaque
// pixels, made from it once it is filled.
class SourceSurface
{
public:
	SourceSurface() = default;
	SourceSurface(const SourceSurface &) = delete;
	SourceSurface &operator=(const SourceSurface &) = delete;
	~SourceSurface() { reset(); }

	// A new surface of w x h pixels (uncleared) with these channel masks; false when SDL
	// cannot make it.
	bool create(int w, int h, Uint32 rmask, Uint32 gmask, Uint32 bmask, Uint32 amask);
	// Cuts the opaque pixels from the pixels as they now are.
	void prepare() { opaque = OpaquePixels::of(surface); }
	void reset();

	// Null until create succeeds.
	SDL_Surface *get() const { return surface; }

	// Blits part (null: all) of the surface onto dst at pos, through its opaque pixels.
	void blitTo(SDL_Rect *part, SDL_Surface *dst, SDL_Rect *pos) const { blit(surface, part, dst, pos, opaque.get()); }

private:
	SDL_Surface *surface = nullptr;
	// Null when the surface has too few opaque pixels.
	std::unique_ptr<OpaquePixels> opaque;
};

} // sdl
} // graphics
} // vemo

#endif
