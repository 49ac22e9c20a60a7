#include "graphics/sdl/Glyph.h"

#include "graphics/sdl/Blend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vemo
{
namespace graphics
{
namespace sdl
{

Glyph::Glyph(font::GlyphData *data, Screen *screen)
	: data(data)
	, width((float) data->getWidth())
	, height((float) data->getHeight())
	, screen(screen)
	, surface(nullptr)
{
	data->retain();
	if (screen != nullptr)
		screen->retain();
}

Glyph::~Glyph()
{
	data->release();
	unload();
	if (screen != nullptr)
		screen->release();
}

bool Glyph::loadVolatile()
{
	if (surface != nullptr)
		return true;

	width = (float) data->getWidth();
	height = (float) data->getHeight();
	int w = (int) width, h = (int) height;
	if (w < 0 || h < 0 || w > MAX_SURFACE_SIDE)
		return false;

	// Masks that put each pixel's bytes in memory as r, g, b, a: the glyph data's order.
	surface = SDL_CreateRGBSurface(SDL_SRCALPHA, w, h, 32, 0x000000FF, 0x0000FF00, 0x00FF0000,
								   0xFF000000);
	if (surface == nullptr)
		return false;

	int size = data->getSize();
	if (data->getFormat() == font::GlyphData::FORMAT_RGBA && size > 0 && surface->pixels != nullptr
		&& data->getData() != nullptr)
	{
		SDL_LockSurface(surface);
		memcpy(surface->pixels, data->getData(), std::min(size, surface->pitch * h));
		SDL_UnlockSurface(surface);
	}
	else if (data->getFormat() == font::GlyphData::FORMAT_LUMINANCE_ALPHA && size > 0
			 && surface->pixels != nullptr && data->getData() != nullptr)
	{
		// Two bytes a pixel, luminance then alpha: spread the luminance over r, g and b.
		SDL_LockSurface(surface);
		const unsigned char *in = (const unsigned char *) data->getData();
		unsigned char *out = (unsigned char *) surface->pixels;
		int n = std::min(size / 2, w * h);
		for (int i = 0; i < n; i++)
		{
			out[i * 4 + 0] = out[i * 4 + 1] = out[i * 4 + 2] = in[i * 2];
			out[i * 4 + 3] = in[i * 2 + 1];
		}
		SDL_UnlockSurface(surface);
	}
	return true;
}

void Glyph::unloadVolatile()
{
	if (surface != nullptr)
		SDL_FreeSurface(surface);
	surface = nullptr;
}

void Glyph::draw(float x, float y, float angle, float sx, float sy, float ox, float oy) const
{
	SDL_Surface *dst = screen != nullptr ? screen->getSurface() : nullptr;
	if (dst == nullptr || surface == nullptr || surface->w == 0 || surface->h == 0)
		return;
	float cx = x - ox, cy = y - oy;
	if (!std::isfinite(cx) || !std::isfinite(cy))
		return;
	SDL_Rect pos;
	pos.x = toSint16(cx);
	pos.y = toSint16(cy);
	pos.w = pos.h = 0;
	sdl::blit(surface, nullptr, dst, &pos);
}

} // sdl
} // graphics
} // vemo
