#include "graphics/sdl/Box.h"

#include "graphics/sdl/Blend.h"
#include "graphics/sdl/Simd.h"
#include "graphics/sdl/Surface.h"

#include <SDL/SDL_gfxPrimitives.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace vemo
{
namespace graphics
{
namespace sdl
{

namespace
{

void fillScalar(uint16_t *d, int n, uint16_t v)
{
	for (int i = 0; i < n; i++)
		d[i] = v;
}

#if VEMO_GRAPHICS_X86

// A row shorter than a block is stored pixel by pixel; a longer one in blocks, the last
// block ending at the row's end (it may overlap the one before: same value).
void fillSSE2(uint16_t *d, int n, uint16_t v)
{
	if (n < 8)
	{
		fillScalar(d, n, v);
		return;
	}
	__m128i x = _mm_set1_epi16((short) v);
	for (int i = 0; i < n - 8; i += 8)
		_mm_storeu_si128((__m128i *) (d + i), x);
	_mm_storeu_si128((__m128i *) (d + n - 8), x);
}

__attribute__((target("avx2"))) void fillAVX2(uint16_t *d, int n, uint16_t v)
{
	if (n < 16)
	{
		fillSSE2(d, n, v);
		return;
	}
	__m256i x = _mm256_set1_epi16((short) v);
	for (int i = 0; i < n - 16; i += 16)
		_mm256_storeu_si256((__m256i *) (d + i), x);
	_mm256_storeu_si256((__m256i *) (d + n - 16), x);
}

#endif // VEMO_GRAPHICS_X86

typedef void (*RowFill)(uint16_t *d, int n, uint16_t v);

RowFill currentFill()
{
	switch (blend::currentPath())
	{
#if VEMO_GRAPHICS_X86
	case blend::PATH_AVX2:
		return fillAVX2;
	case blend::PATH_SSE2:
		return fillSSE2;
#endif
	default:
		return fillScalar;
	}
}

// A 16-bit surface whose pixels can be written without SDL's lock.
bool isUnlocked16Bit(const SDL_Surface *s)
{
	return s->format != nullptr && s->format->BytesPerPixel == 2 && writableUnlocked(s) && s->pixels != nullptr;
}

} // anonymous namespace

int box(SDL_Surface *dst, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Uint8 r, Uint8 g, Uint8 b, Uint8 a)
{
	if (a != 255 || dst == nullptr || !isUnlocked16Bit(dst))
		return boxRGBA(dst, x1, y1, x2, y2, r, g, b, a);

	const SDL_Rect &clip = dst->clip_rect;
	if (clip.w == 0 || clip.h == 0)
		return 0;
	if (x1 > x2)
		std::swap(x1, x2);
	if (y1 > y2)
		std::swap(y1, y2);
	int left = clip.x, right = clip.x + clip.w - 1, top = clip.y, bottom = clip.y + clip.h - 1;
	if (x2 < left || x1 > right || y2 < top || y1 > bottom)
		return 0;
	int xa = std::max((int) x1, left), xb = std::min((int) x2, right);
	int ya = std::max((int) y1, top), yb = std::min((int) y2, bottom);

	uint16_t v = (uint16_t) SDL_MapRGBA(dst->format, r, g, b, a);
	RowFill fill = currentFill();
	int n = xb - xa + 1, rows = yb - ya + 1;
	Uint8 *p = (Uint8 *) dst->pixels + ya * dst->pitch + xa * 2;
	// Whole rows with no gap between them are one long row.
	if (n * 2 == dst->pitch)
	{
		fill((uint16_t *) p, n * rows, v);
		return 0;
	}
	for (int y = 0; y < rows; y++)
		fill((uint16_t *) (p + y * dst->pitch), n, v);
	return 0;
}

} // sdl
} // graphics
} // vemo
