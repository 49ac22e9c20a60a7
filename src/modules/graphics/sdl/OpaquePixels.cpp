/*
 * Precomputes 16-bit 5-6-5 values for the opaque pixels of a 32-bit surface and sorts its rows by
 * how opaque they are. A first pass stops at the first row with a long enough opaque run, so a
 * surface without one gets no per-pixel tables. The factory turns an empty result or a failed
 * allocation into null, which callers must handle.
 */
#include "graphics/sdl/OpaquePixels.h"

#include "graphics/sdl/Blend.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

namespace vemo
{
namespace graphics
{
namespace sdl
{

// A run of opaque pixels shorter than the narrowest block never makes a block opaque.
const int SHORTEST_RUN = 8;

OpaquePixels::OpaquePixels(const SDL_Surface *src)
{
	blend::Layout layout;
	if (src == nullptr || !blend::sourceLayout(src, layout) || src->pixels == nullptr || src->w <= 0 || src->h <= 0)
		return;
	int w = src->w, h = src->h;
	std::vector<unsigned char> kinds((size_t) h, ROW_BLENDED);
	bool any = false;
	for (int y = 0; y < h && !any; y++)
	{
		const uint32_t *p = (const uint32_t *) ((const Uint8 *) src->pixels + y * src->pitch);
		int run = 0;
		for (int x = 0; x < w && run < SHORTEST_RUN; x++)
			run = (layout == blend::RGBA_HIGH ? p[x] & 0xFF : p[x] >> 24) == 0xFF ? run + 1 : 0;
		// A row narrower than 8 pixels still counts when it is opaque from end to end.
		any = run >= SHORTEST_RUN || run == w;
	}
	if (!any)
		return;

	width = w;
	height = h;
	cut.resize((size_t) w * h);
	carry.resize((size_t) w * h);
	for (int y = 0; y < h; y++)
	{
		const uint32_t *p = (const uint32_t *) ((const Uint8 *) src->pixels + y * src->pitch);
		uint16_t *c = cut.data() + (size_t) y * w, *e = carry.data() + (size_t) y * w;
		int run = 0, longest = 0, opaque = 0;
		for (int x = 0; x < w; x++)
		{
			uint32_t v = p[x];
			unsigned r, g, b, a;
			if (layout == blend::RGBA_HIGH)
				r = v >> 24, g = (v >> 16) & 0xFF, b = (v >> 8) & 0xFF, a = v & 0xFF;
			else
				r = v & 0xFF, g = (v >> 8) & 0xFF, b = (v >> 16) & 0xFF, a = v >> 24;
			if (a != 0xFF)
			{
				c[x] = e[x] = 0;
				run = 0;
				continue;
			}
			c[x] = (uint16_t) ((r >> 3) << 11 | (g >> 2) << 5 | b >> 3);
			// Marks the channels whose dropped low bits were all ones, at the lowest bit of their
			// 5-6-5 field: r 255, g 130, b 7 gives cut 0xFC00 and carry bits 0x0801 beside
			// OPAQUE_BIT.
			e[x] = (uint16_t) (OPAQUE_BIT | ((r & 7) == 7 ? 0x0800 : 0) | ((g & 3) == 3 ? 0x0020 : 0)
							   | ((b & 7) == 7 ? 0x0001 : 0));
			opaque++;
			longest = std::max(longest, ++run);
		}
		if (opaque == w)
			kinds[y] = ROW_OPAQUE;
		else if (longest >= SHORTEST_RUN)
			kinds[y] = ROW_MIXED;
	}
	// Filled from the bottom up, counting the rows of one kind from y on: kinds A, A, B give 2, 1,
	// 1.
	runs.assign((size_t) h, 1);
	for (int y = h - 2; y >= 0; y--)
		if (kinds[y] == kinds[y + 1])
			runs[y] = runs[y + 1] + 1;
	rows = std::move(kinds);
}

std::unique_ptr<OpaquePixels> OpaquePixels::of(const SDL_Surface *src)
{
	try
	{
		std::unique_ptr<OpaquePixels> p(new OpaquePixels(src));
		if (!p->empty())
			return p;
	}
	catch (const std::bad_alloc &)
	{
	}
	return nullptr;
}

} // sdl
} // graphics
} // vemo
