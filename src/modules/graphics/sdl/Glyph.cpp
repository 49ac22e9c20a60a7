#include "graphics/sdl/Glyph.h"

#include "graphics/sdl/Coordinates.h"
#include "graphics/sdl/Surface.h"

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
	if (surface.get() != nullptr)
		return true;

	width = (float) data->getWidth();
	height = (float) data->getHeight();
	int w = (int) width, h = (int) height;
	if (w < 0 || h < 0 || w > MAX_SURFACE_SIDE)
		return false;

	// Wider than the bitmap by up to 7 transparent columns: every row is then whole blocks
	// of the vectorised blend, where a narrower row goes pixel by pixel. A transparent
	// pixel leaves the screen as it is, so the padding draws nothing.
	int padded = std::min((w + 7) / 8 * 8, MAX_SURFACE_SIDE);
	// Masks that put each pixel's bytes in memory as r, g, b, a: the glyph data's order.
	if (!surface.create(padded, h, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000))
		return false;
	SDL_Surface *s = surface.get();

	int size = data->getSize();
	bool rgba = data->getFormat() == font::GlyphData::FORMAT_RGBA;
	bool la = data->getFormat() == font::GlyphData::FORMAT_LUMINANCE_ALPHA;
	if ((rgba || la) && size > 0 && w > 0 && s->pixels != nullptr && data->getData() != nullptr)
	{
		SDL_LockSurface(s);
		Uint8 *out = (Uint8 *) s->pixels;
		const Uint8 *in = (const Uint8 *) data->getData();
		memset(out, 0, (size_t) s->pitch * h);
		if (rgba)
		{
			// The data's bytes as they come, row after row, up to the bitmap's size.
			long long total = std::min((long long) size, (long long) w * h * 4);
			for (long long y = 0; y * w * 4 < total; y++)
				memcpy(out + y * s->pitch, in + y * w * 4, (size_t) std::min((long long) w * 4, total - y * w * 4));
		}
		else
		{
			// Two bytes a pixel, luminance then alpha: spread the luminance over r, g and b.
			long long n = std::min((long long) size / 2, (long long) w * h);
			for (long long i = 0; i < n; i++)
			{
				Uint8 *p = out + (i / w) * s->pitch + (i % w) * 4;
				p[0] = p[1] = p[2] = in[i * 2];
				p[3] = in[i * 2 + 1];
			}
		}
		SDL_UnlockSurface(s);
	}
	surface.prepare();
	return true;
}

void Glyph::unloadVolatile()
{
	surface.reset();
}

void Glyph::draw(float x, float y, float angle, float sx, float sy, float ox, float oy) const
{
	SDL_Surface *dst = screen != nullptr ? screen->getSurface() : nullptr;
	const SDL_Surface *s = surface.get();
	if (dst == nullptr || s == nullptr || s->w == 0 || s->h == 0)
		return;
	float cx = x - ox, cy = y - oy;
	if (!std::isfinite(cx) || !std::isfinite(cy))
		return;
	SDL_Rect pos;
	pos.x = toSint16(cx);
	pos.y = toSint16(cy);
	pos.w = pos.h = 0;
	surface.blitTo(nullptr, dst, &pos);
}

} // sdl
} // graphics
} // vemo
