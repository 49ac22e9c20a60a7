#ifndef VEMO_GRAPHICS_SDL_IMAGE_H
#define VEMO_GRAPHICS_SDL_IMAGE_H

#include "graphics/Image.h"
#include "graphics/sdl/Quad.h"
#include "graphics/sdl/Screen.h"
#include "graphics/sdl/SourceSurface.h"
#include "image/ImageData.h"

#include <SDL/SDL.h>

namespace vemo
{
namespace graphics
{
namespace sdl
{

// A drawable picture: its own 32-bit copy of an ImageData's pixels, blitted onto the
// screen as it is or through SDL_gfx's rotation and zoom.
class Image : public graphics::Image
{
public:
	// screen is null when the renderer had no screen: such an image never draws.
	Image(image::ImageData *data, Screen *screen);
	virtual ~Image();

	void draw(float x, float y, float angle, float sx, float sy, float ox, float oy) const override;
	void drawq(Quad *quad, float x, float y, float angle, float sx, float sy, float ox, float oy) const;

	bool loadVolatile() override;
	void unloadVolatile() override;

	float getWidth() const { return width; }   ///< pixels
	float getHeight() const { return height; } ///< pixels

private:
	// Blits srcrect (null: all) of the surface, turned (radians) and scaled unless angle is
	// 0 and both scales are 1, its top-left corner placed for the origin ox, oy (pixels).
	void blit(const SDL_Rect *srcrect, float x, float y, float angle, float sx, float sy, float ox,
			  float oy) const;

	image::ImageData *data;
	SourceSurface surface;
	Screen *screen;
	float width;  ///< pixels
	float height; ///< pixels
};

// SDL_gfx's rotozoomSurfaceXY as images use it: the angle in radians (turned the way
// SDL_gfx counts degrees) and no smoothing. Null when the arguments would make SDL_gfx
// misbehave (non-finite numbers, a result too large for an SDL surface) or when it fails.
SDL_Surface *rotozoom(SDL_Surface *src, float angle, float sx, float sy);

} // sdl
} // graphics
} // vemo

#endif
