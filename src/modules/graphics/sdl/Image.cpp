#include "graphics/sdl/Image.h"

#include "graphics/sdl/Blend.h"
#include "graphics/sdl/Coordinates.h"
#include "graphics/sdl/Surface.h"

#include <SDL/SDL_rotozoom.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vemo
{
namespace graphics
{
namespace sdl
{

SDL_Surface *rotozoom(SDL_Surface *src, float angle, float sx, float sy)
{
	// The product is taken in single precision on purpose: the turn is exactly what the
	// float angle gives, however it was computed.
	float degrees = angle * -57.29578f;
	if (!std::isfinite(degrees) || !std::isfinite(sx) || !std::isfinite(sy))
		return nullptr;
	if (src->w <= 0 || src->h <= 0)
		return nullptr;

	// The turned and scaled copy never exceeds the diagonal at the larger zoom (SDL_gfx
	// raises tiny zooms to 0.001). A copy wider than SDL can address is not attempted.
	double zoom = std::max(std::max(std::fabs((double) sx), std::fabs((double) sy)), 0.001);
	double diagonal = std::sqrt((double) src->w * src->w + (double) src->h * src->h);
	if (diagonal * zoom + 2.0 > MAX_SURFACE_SIDE)
		return nullptr;

	return rotozoomSurfaceXY(src, degrees, sx, sy, SMOOTHING_OFF);
}

Image::Image(image::ImageData *data, Screen *screen)
	: data(data)
	, screen(screen)
	, width(0)
	, height(0)
{
	data->retain();
	if (screen != nullptr)
		screen->retain();
	loadVolatile();
}

Image::~Image()
{
	unloadVolatile();
	data->release();
	if (screen != nullptr)
		screen->release();
}

bool Image::loadVolatile()
{
	if (surface.get() != nullptr)
		return true;

	width = (float) data->getWidth();
	height = (float) data->getHeight();
	int w = (int) width, h = (int) height;
	if (w < 0 || h < 0 || w > MAX_SURFACE_SIDE)
		return false;

	if (!surface.create(w, h, 0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF))
		return false;
	SDL_Surface *s = surface.get();

	int size = data->getSize();
	if (size > 0 && s->pixels != nullptr)
	{
		SDL_LockSurface(s);
		memcpy(s->pixels, data->getData(), std::min(size, s->pitch * h));
		SDL_UnlockSurface(s);
	}
	surface.prepare();
	return true;
}

void Image::unloadVolatile()
{
	surface.reset();
}

void Image::blit(const SDL_Rect *srcrect, float x, float y, float angle, float sx, float sy,
				 float ox, float oy) const
{
	SDL_Surface *dst = screen != nullptr ? screen->getSurface() : nullptr;
	if (dst == nullptr || surface.get() == nullptr)
		return;

	// The origin enters by absolute value and unscaled: the corner of the unturned image
	// shifted back by the origin's extent along the turned axes.
	double a = angle;
	// The unturned case is the common one: its cosine and sine need no library call.
	double c = angle == 0 ? 1.0 : std::cos(a);
	double s = angle == 0 ? 0.0 : std::sin(a);
	double cx = x - std::fabs(ox * c) - std::fabs(oy * s);
	double cy = y - std::fabs(oy * c) - std::fabs(ox * s);
	// A corner that is no number has no place on the screen.
	if (!std::isfinite(cx) || !std::isfinite(cy))
		return;

	SDL_Rect src, pos;
	SDL_Rect *part = nullptr;
	if (srcrect != nullptr)
	{
		src = *srcrect;
		part = &src;
	}
	pos.x = toSint16(cx);
	pos.y = toSint16(cy);
	pos.w = pos.h = 0;

	if (angle == 0 && sx == 1 && sy == 1)
	{
		surface.blitTo(part, dst, &pos);
		return;
	}

	SDL_Surface *turned = rotozoom(surface.get(), angle, sx, sy);
	if (turned == nullptr)
		return;
	sdl::blit(turned, part, dst, &pos);
	SDL_FreeSurface(turned);
}

void Image::draw(float x, float y, float angle, float sx, float sy, float ox, float oy) const
{
	blit(nullptr, x, y, angle, sx, sy, ox, oy);
}

void Image::drawq(Quad *quad, float x, float y, float angle, float sx, float sy, float ox,
				  float oy) const
{
	Quad::Viewport v = quad->getViewport();
	SDL_Rect r;
	r.x = cut16(v.x);
	r.y = cut16(v.y);
	r.w = (Uint16) (unsigned) v.w;
	r.h = (Uint16) (unsigned) v.h;
	blit(&r, x, y, angle, sx, sy, ox, oy);
}

} // sdl
} // graphics
} // vemo
