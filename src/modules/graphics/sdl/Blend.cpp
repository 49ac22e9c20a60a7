#include "graphics/sdl/Blend.h"

#include "graphics/sdl/Simd.h"
#include "graphics/sdl/Surface.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace vemo
{
namespace graphics
{
namespace sdl
{

namespace
{

using blend::Layout;
using blend::RGBA_HIGH;
using blend::RGBA_LOW;

// --- one pixel ----------------------------------------------------------------------
//
// SDL's blend, channel by channel: the destination channel widened to 8 bits by its loss
// shift alone (no low bits filled in), then d + (((s - d) * a + 255) >> 8) in unsigned
// 32-bit arithmetic. When s < d that wraps, but only bits above the low 8 are disturbed,
// and those are shifted out when the channel is packed back, so only the low 8 bits of
// each sum matter. A pixel of alpha 0 keeps its destination: the blend gives d then.

template <Layout L>
inline uint16_t blendPixel(uint32_t s, uint16_t d)
{
	unsigned sr, sg, sb, sa;
	if (L == RGBA_HIGH)
	{
		sr = s >> 24;
		sg = (s >> 16) & 0xFF;
		sb = (s >> 8) & 0xFF;
		sa = s & 0xFF;
	}
	else
	{
		sr = s & 0xFF;
		sg = (s >> 8) & 0xFF;
		sb = (s >> 16) & 0xFF;
		sa = s >> 24;
	}
	if (sa == 0)
		return d;
	unsigned dr = (d >> 8) & 0xF8u, dg = (d >> 3) & 0xFCu, db = (d << 3) & 0xF8u;
	dr = ((((sr - dr) * sa + 255u) >> 8) + dr) & 0xFFu;
	dg = ((((sg - dg) * sa + 255u) >> 8) + dg) & 0xFFu;
	db = ((((sb - db) * sa + 255u) >> 8) + db) & 0xFFu;
	return (uint16_t) ((dr >> 3) << 11 | (dg >> 2) << 5 | db >> 3);
}

template <Layout L>
inline void blendScalar(const uint32_t *s, uint16_t *d, int n)
{
	for (int i = 0; i < n; i++)
		d[i] = blendPixel<L>(s[i], d[i]);
}

// An opaque pixel from its cut value s and its carry bits e (see OpaquePixels): a channel
// takes its one when it may and the screen's value of it is larger.
inline uint16_t opaquePixel(uint16_t s, uint16_t e, uint16_t d)
{
	unsigned c = ((d >> 11) > (s >> 11) ? 0x0800u : 0u) | ((d & 0x07E0u) > (s & 0x07E0u) ? 0x0020u : 0u)
				 | ((d & 0x001Fu) > (s & 0x001Fu) ? 0x0001u : 0u);
	return (uint16_t) (s + (c & e));
}

const uint16_t OPAQUE_BIT = OpaquePixels::OPAQUE_BIT;

inline void opaqueScalar(const uint16_t *s, const uint16_t *e, uint16_t *d, int n)
{
	for (int i = 0; i < n; i++)
		d[i] = opaquePixel(s[i], e[i], d[i]);
}

template <Layout L>
inline void mixedScalar(const uint32_t *src, const uint16_t *s, const uint16_t *e, uint16_t *d, int n)
{
	for (int i = 0; i < n; i++)
		d[i] = (e[i] & OPAQUE_BIT) != 0 ? opaquePixel(s[i], e[i], d[i]) : blendPixel<L>(src[i], d[i]);
}

// --- eight pixels at once (SSE2, every x86-64) ----------------------------------------
//
// The same arithmetic in 16-bit lanes. A lane keeps the sum modulo 2^16: (s - d) * a + 255
// may not fit, but its value modulo 2^16 shifted right by 8 is the true quotient modulo
// 2^8, which is all the packing reads (see above).

#if VEMO_GRAPHICS_X86

// Eight or sixteen 16-bit lanes, so that the arithmetic below is written once for both
// widths; each operator is one SSE2 or AVX2 instruction. Comparisons take the signed lanes,
// as the processor's do.
typedef uint16_t Lanes8 __attribute__((vector_size(16)));
typedef int16_t SignedLanes8 __attribute__((vector_size(16)));
typedef uint16_t Lanes16 __attribute__((vector_size(32)));
typedef int16_t SignedLanes16 __attribute__((vector_size(32)));

// The helpers are always inlined into their callers, which have the width's instructions:
// the calling convention of a 32-byte vector never applies to them (the build turns off
// GCC's note about it for this file; a pragma cannot, as GCC gives it after the file).

// The blend of every lane, from the low and the high 16 bits of each source pixel.
template <Layout L, typename V>
__attribute__((always_inline)) inline V blendLanes(V d, V lo, V hi)
{
	V sr, sg, sb, sa;
	if (L == RGBA_HIGH)
	{
		sa = lo & 0xFF;
		sb = lo >> 8;
		sg = hi & 0xFF;
		sr = hi >> 8;
	}
	else
	{
		sr = lo & 0xFF;
		sg = lo >> 8;
		sb = hi & 0xFF;
		sa = hi >> 8;
	}
	V dr = (d >> 8) & 0xF8, dg = (d >> 3) & 0xFC, db = (d << 3) & 0xF8;
	V r = (((sr - dr) * sa + 255) >> 8) + dr;
	V g = (((sg - dg) * sa + 255) >> 8) + dg;
	V b = (((sb - db) * sa + 255) >> 8) + db;
	return ((r & 0xF8) << 8 | (g & 0xFC) << 3) | (b & 0xF8) >> 3;
}

// Every lane of an opaque pixel (see opaquePixel). The red comparison is made on the
// shifted value: the signed comparison cannot take red in the top bits.
template <typename V, typename S>
__attribute__((always_inline)) inline V opaqueLanes(V s, V e, V d)
{
	V r = (V) ((S) (d >> 11) > (S) (s >> 11)) & 0x0800;
	V g = (V) ((S) (d & 0x07E0) > (S) (s & 0x07E0)) & 0x0020;
	V b = (V) ((S) (d & 0x001F) > (S) (s & 0x001F)) & 0x0001;
	return s + ((r | g | b) & e);
}

template <Layout L>
inline __m128i blend8(__m128i d, __m128i s0, __m128i s1)
{
	// The low and the high 16 bits of each source pixel, eight of each: the shifts extend
	// the sign so that the signed saturating pack keeps every value as it is.
	__m128i lo = _mm_packs_epi32(_mm_srai_epi32(_mm_slli_epi32(s0, 16), 16),
								 _mm_srai_epi32(_mm_slli_epi32(s1, 16), 16));
	__m128i hi = _mm_packs_epi32(_mm_srai_epi32(s0, 16), _mm_srai_epi32(s1, 16));
	return (__m128i) blendLanes<L>((Lanes8) d, (Lanes8) lo, (Lanes8) hi);
}

// Whether all eight pixels are transparent: their destination stays as it is.
template <Layout L>
inline bool transparent8(__m128i s0, __m128i s1)
{
	const __m128i alpha = _mm_set1_epi32(L == RGBA_HIGH ? 0x000000FF : (int) 0xFF000000);
	__m128i a = _mm_and_si128(_mm_or_si128(s0, s1), alpha);
	return _mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_setzero_si128())) == 0xFFFF;
}

// Eight pixels blended; d's own when all eight are transparent.
template <Layout L>
inline __m128i blendBlock8(const uint32_t *s, const uint16_t *d)
{
	__m128i s0 = _mm_loadu_si128((const __m128i *) s);
	__m128i s1 = _mm_loadu_si128((const __m128i *) (s + 4));
	__m128i dv = _mm_loadu_si128((const __m128i *) d);
	return transparent8<L>(s0, s1) ? dv : blend8<L>(dv, s0, s1);
}

// A row of at least 8 pixels. Its last block is blended first, from the row as it was:
// the blocks before it may overlap it, and each pixel must be blended once. Stored
// last, that block gives the overlapped pixels the same values again.
template <Layout L>
inline void blendRow8(const uint32_t *s, uint16_t *d, int n)
{
	__m128i last = blendBlock8<L>(s + n - 8, d + n - 8);
	for (int i = 0; i < n - 8; i += 8)
		_mm_storeu_si128((__m128i *) (d + i), blendBlock8<L>(s + i, d + i));
	_mm_storeu_si128((__m128i *) (d + n - 8), last);
}

template <Layout L>
void blendSSE2(const uint32_t *s, uint16_t *d, int n)
{
	// Rows narrower than a block (most rows of a glyph) are quicker pixel by pixel: most of
	// their pixels are transparent, and a padded block costs more copying than it saves.
	if (n >= 8)
		blendRow8<L>(s, d, n);
	else
		blendScalar<L>(s, d, n);
}

inline __m128i opaque8(__m128i s, __m128i e, __m128i d)
{
	return (__m128i) opaqueLanes<Lanes8, SignedLanes8>((Lanes8) s, (Lanes8) e, (Lanes8) d);
}

inline __m128i opaqueBlock8(const uint16_t *s, const uint16_t *e, const uint16_t *d)
{
	return opaque8(_mm_loadu_si128((const __m128i *) s), _mm_loadu_si128((const __m128i *) e),
				   _mm_loadu_si128((const __m128i *) d));
}

// Eight pixels, cut when all are opaque and blended otherwise.
template <Layout L>
inline __m128i mixedBlock8(const uint32_t *src, const uint16_t *s, const uint16_t *e, const uint16_t *d)
{
	__m128i ev = _mm_loadu_si128((const __m128i *) e);
	// The opaque bit is the top bit of each lane's high byte.
	if ((_mm_movemask_epi8(ev) & 0xAAAA) == 0xAAAA)
		return opaque8(_mm_loadu_si128((const __m128i *) s), ev, _mm_loadu_si128((const __m128i *) d));
	return blendBlock8<L>(src, d);
}

// As blendRow8: the last block first, stored last.
void opaqueSSE2(const uint16_t *s, const uint16_t *e, uint16_t *d, int n)
{
	if (n < 8)
	{
		opaqueScalar(s, e, d, n);
		return;
	}
	__m128i last = opaqueBlock8(s + n - 8, e + n - 8, d + n - 8);
	for (int i = 0; i < n - 8; i += 8)
		_mm_storeu_si128((__m128i *) (d + i), opaqueBlock8(s + i, e + i, d + i));
	_mm_storeu_si128((__m128i *) (d + n - 8), last);
}

template <Layout L>
void mixedSSE2(const uint32_t *src, const uint16_t *s, const uint16_t *e, uint16_t *d, int n)
{
	if (n < 8)
	{
		mixedScalar<L>(src, s, e, d, n);
		return;
	}
	int k = n - 8;
	__m128i last = mixedBlock8<L>(src + k, s + k, e + k, d + k);
	for (int i = 0; i < k; i += 8)
		_mm_storeu_si128((__m128i *) (d + i), mixedBlock8<L>(src + i, s + i, e + i, d + i));
	_mm_storeu_si128((__m128i *) (d + k), last);
}

// --- sixteen pixels at once (AVX2, where the processor has it) --------------------------

template <Layout L>
__attribute__((target("avx2"))) inline __m256i blend16(__m256i d, __m256i s0, __m256i s1)
{
	// The packs work within each 128-bit half; the permute puts the pixels back in order.
	__m256i lo = _mm256_packs_epi32(_mm256_srai_epi32(_mm256_slli_epi32(s0, 16), 16),
									_mm256_srai_epi32(_mm256_slli_epi32(s1, 16), 16));
	__m256i hi = _mm256_packs_epi32(_mm256_srai_epi32(s0, 16), _mm256_srai_epi32(s1, 16));
	lo = _mm256_permute4x64_epi64(lo, 0xD8);
	hi = _mm256_permute4x64_epi64(hi, 0xD8);
	return (__m256i) blendLanes<L>((Lanes16) d, (Lanes16) lo, (Lanes16) hi);
}

template <Layout L>
__attribute__((target("avx2"))) inline __m256i blendBlock16(const uint32_t *s, const uint16_t *d)
{
	const __m256i alpha = _mm256_set1_epi32(L == RGBA_HIGH ? 0x000000FF : (int) 0xFF000000);
	__m256i s0 = _mm256_loadu_si256((const __m256i *) s);
	__m256i s1 = _mm256_loadu_si256((const __m256i *) (s + 8));
	__m256i dv = _mm256_loadu_si256((const __m256i *) d);
	return _mm256_testz_si256(_mm256_or_si256(s0, s1), alpha) ? dv : blend16<L>(dv, s0, s1);
}

// Eight 16-bit values from a and eight from b in one register.
__attribute__((target("avx2"))) inline __m256i two8(const uint16_t *a, const uint16_t *b)
{
	return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128((const __m128i *) a)),
								   _mm_loadu_si128((const __m128i *) b), 1);
}

// Two blocks of eight pixels, a and b, as one of sixteen. They may overlap: each is blended
// from the screen as it was, so the pixels they share get the same value from both.
template <Layout L>
__attribute__((target("avx2"))) inline void blendTwo8(const uint32_t *sa, uint16_t *da, const uint32_t *sb,
													  uint16_t *db)
{
	const __m256i alpha = _mm256_set1_epi32(L == RGBA_HIGH ? 0x000000FF : (int) 0xFF000000);
	__m256i s0 = _mm256_loadu_si256((const __m256i *) sa);
	__m256i s1 = _mm256_loadu_si256((const __m256i *) sb);
	if (_mm256_testz_si256(_mm256_or_si256(s0, s1), alpha))
		return;
	__m256i r = blend16<L>(two8(da, db), s0, s1);
	_mm_storeu_si128((__m128i *) da, _mm256_castsi256_si128(r));
	_mm_storeu_si128((__m128i *) db, _mm256_extracti128_si256(r, 1));
}

// As blendRow8, sixteen pixels a block; a row of 8 to 15 is its first and its last eight
// pixels in one block, and a narrower one goes pixel by pixel.
template <Layout L>
__attribute__((target("avx2"))) void blendAVX2(const uint32_t *s, uint16_t *d, int n)
{
	if (n < 16)
	{
		if (n >= 8)
			blendTwo8<L>(s, d, s + n - 8, d + n - 8);
		else
			blendScalar<L>(s, d, n);
		return;
	}
	__m256i last = blendBlock16<L>(s + n - 16, d + n - 16);
	for (int i = 0; i < n - 16; i += 16)
		_mm256_storeu_si256((__m256i *) (d + i), blendBlock16<L>(s + i, d + i));
	_mm256_storeu_si256((__m256i *) (d + n - 16), last);
}

__attribute__((target("avx2"))) inline __m256i opaque16(__m256i s, __m256i e, __m256i d)
{
	return (__m256i) opaqueLanes<Lanes16, SignedLanes16>((Lanes16) s, (Lanes16) e, (Lanes16) d);
}

__attribute__((target("avx2"))) inline __m256i opaqueBlock16(const uint16_t *s, const uint16_t *e,
															  const uint16_t *d)
{
	return opaque16(_mm256_loadu_si256((const __m256i *) s), _mm256_loadu_si256((const __m256i *) e),
					_mm256_loadu_si256((const __m256i *) d));
}

template <Layout L>
__attribute__((target("avx2"))) inline __m256i mixedBlock16(const uint32_t *src, const uint16_t *s,
															 const uint16_t *e, const uint16_t *d)
{
	__m256i ev = _mm256_loadu_si256((const __m256i *) e);
	if (((unsigned) _mm256_movemask_epi8(ev) & 0xAAAAAAAAu) == 0xAAAAAAAAu)
		return opaque16(_mm256_loadu_si256((const __m256i *) s), ev, _mm256_loadu_si256((const __m256i *) d));
	return blendBlock16<L>(src, d);
}

// As blendTwo8.
__attribute__((target("avx2"))) inline void opaqueTwo8(const uint16_t *sa, const uint16_t *ea, uint16_t *da,
													   const uint16_t *sb, const uint16_t *eb, uint16_t *db)
{
	__m256i r = opaque16(two8(sa, sb), two8(ea, eb), two8(da, db));
	_mm_storeu_si128((__m128i *) da, _mm256_castsi256_si128(r));
	_mm_storeu_si128((__m128i *) db, _mm256_extracti128_si256(r, 1));
}

__attribute__((target("avx2"))) void opaqueAVX2(const uint16_t *s, const uint16_t *e, uint16_t *d, int n)
{
	if (n < 16)
	{
		if (n >= 8)
			opaqueTwo8(s, e, d, s + n - 8, e + n - 8, d + n - 8);
		else
			opaqueScalar(s, e, d, n);
		return;
	}
	int k = n - 16;
	__m256i last = opaqueBlock16(s + k, e + k, d + k);
	for (int i = 0; i < k; i += 16)
		_mm256_storeu_si256((__m256i *) (d + i), opaqueBlock16(s + i, e + i, d + i));
	_mm256_storeu_si256((__m256i *) (d + k), last);
}

template <Layout L>
__attribute__((target("avx2"))) void mixedAVX2(const uint32_t *src, const uint16_t *s, const uint16_t *e,
											   uint16_t *d, int n)
{
	if (n < 16)
	{
		mixedSSE2<L>(src, s, e, d, n);
		return;
	}
	int k = n - 16;
	__m256i last = mixedBlock16<L>(src + k, s + k, e + k, d + k);
	for (int i = 0; i < k; i += 16)
		_mm256_storeu_si256((__m256i *) (d + i), mixedBlock16<L>(src + i, s + i, e + i, d + i));
	_mm256_storeu_si256((__m256i *) (d + k), last);
}

bool hasAVX2()
{
	// libgcc's check also asks whether the system saves the wide registers.
	static const bool has = __builtin_cpu_supports("avx2");
	return has;
}

#endif // VEMO_GRAPHICS_X86

// --- choosing and running a path ----------------------------------------------------

// A rectangle of rows at a time: one call a blit (or a run of rows of one kind) rather
// than one a row, which is most of the cost of a small image.
//
// s, d: the first pixel of the source and the screen, sp and dp their pitches in bytes;
// cut, carry: the first pixel of an OpaquePixels' rows, stride pixels apart.
typedef void (*RectBlend)(const Uint8 *s, int sp, Uint8 *d, int dp, int w, int h);
typedef void (*RectCut)(const uint16_t *cut, const uint16_t *carry, int stride, Uint8 *d, int dp, int w, int h);
typedef void (*RectMixed)(const Uint8 *s, int sp, const uint16_t *cut, const uint16_t *carry, int stride, Uint8 *d,
						  int dp, int w, int h);

// The three loops over rows for the row functions of one path, compiled for that path.
#define VEMO_BLEND_RECTS(PATH, TARGET)                                                                     \
	template <Layout L>                                                                                  \
	TARGET void blendRect##PATH(const Uint8 *s, int sp, Uint8 *d, int dp, int w, int h)                  \
	{                                                                                                    \
		for (int y = 0; y < h; y++)                                                                      \
			blend##PATH<L>((const uint32_t *) (s + y * sp), (uint16_t *) (d + y * dp), w);                \
	}                                                                                                    \
	TARGET void opaqueRect##PATH(const uint16_t *cut, const uint16_t *carry, int stride, Uint8 *d, int dp, \
								 int w, int h)                                                           \
	{                                                                                                    \
		for (int y = 0; y < h; y++)                                                                      \
			opaque##PATH(cut + (size_t) y * stride, carry + (size_t) y * stride, (uint16_t *) (d + y * dp), w); \
	}                                                                                                    \
	template <Layout L>                                                                                  \
	TARGET void mixedRect##PATH(const Uint8 *s, int sp, const uint16_t *cut, const uint16_t *carry, int stride, \
								Uint8 *d, int dp, int w, int h)                                          \
	{                                                                                                    \
		for (int y = 0; y < h; y++)                                                                      \
			mixed##PATH<L>((const uint32_t *) (s + y * sp), cut + (size_t) y * stride, carry + (size_t) y * stride, \
						   (uint16_t *) (d + y * dp), w);                                                \
	}

VEMO_BLEND_RECTS(Scalar, )
#if VEMO_GRAPHICS_X86
VEMO_BLEND_RECTS(SSE2, )

// As the macro's, except that rows of exactly eight pixels (small sprites, most glyphs) go
// two at a time in one block of sixteen.
template <Layout L>
__attribute__((target("avx2"))) void blendRectAVX2(const Uint8 *s, int sp, Uint8 *d, int dp, int w, int h)
{
	int y = 0;
	if (w == 8)
		for (; y + 1 < h; y += 2)
			blendTwo8<L>((const uint32_t *) (s + y * sp), (uint16_t *) (d + y * dp),
						 (const uint32_t *) (s + (y + 1) * sp), (uint16_t *) (d + (y + 1) * dp));
	for (; y < h; y++)
		blendAVX2<L>((const uint32_t *) (s + y * sp), (uint16_t *) (d + y * dp), w);
}

__attribute__((target("avx2"))) void opaqueRectAVX2(const uint16_t *cut, const uint16_t *carry, int stride, Uint8 *d,
													int dp, int w, int h)
{
	int y = 0;
	if (w == 8)
		for (; y + 1 < h; y += 2)
		{
			size_t a = (size_t) y * stride, b = a + stride;
			opaqueTwo8(cut + a, carry + a, (uint16_t *) (d + y * dp), cut + b, carry + b,
					   (uint16_t *) (d + (y + 1) * dp));
		}
	for (; y < h; y++)
		opaqueAVX2(cut + (size_t) y * stride, carry + (size_t) y * stride, (uint16_t *) (d + y * dp), w);
}

template <Layout L>
__attribute__((target("avx2"))) void mixedRectAVX2(const Uint8 *s, int sp, const uint16_t *cut,
												   const uint16_t *carry, int stride, Uint8 *d, int dp, int w, int h)
{
	for (int y = 0; y < h; y++)
		mixedAVX2<L>((const uint32_t *) (s + y * sp), cut + (size_t) y * stride, carry + (size_t) y * stride,
					 (uint16_t *) (d + y * dp), w);
}
#endif

#undef VEMO_BLEND_RECTS

struct Rects
{
	blend::Path path;
	RectBlend high, low;
	RectCut opaque;
	RectMixed mixedHigh, mixedLow;
};

Rects rectsFor(blend::Path path)
{
	switch (path)
	{
#if VEMO_GRAPHICS_X86
	case blend::PATH_AVX2:
		return {path, blendRectAVX2<RGBA_HIGH>, blendRectAVX2<RGBA_LOW>, opaqueRectAVX2, mixedRectAVX2<RGBA_HIGH>,
				mixedRectAVX2<RGBA_LOW>};
	case blend::PATH_SSE2:
		return {path, blendRectSSE2<RGBA_HIGH>, blendRectSSE2<RGBA_LOW>, opaqueRectSSE2, mixedRectSSE2<RGBA_HIGH>,
				mixedRectSSE2<RGBA_LOW>};
#endif
	default:
		return {blend::PATH_SCALAR, blendRectScalar<RGBA_HIGH>, blendRectScalar<RGBA_LOW>, opaqueRectScalar,
				mixedRectScalar<RGBA_HIGH>, mixedRectScalar<RGBA_LOW>};
	}
}

blend::Path widestPath()
{
#if VEMO_GRAPHICS_X86
	return hasAVX2() ? blend::PATH_AVX2 : blend::PATH_SSE2;
#else
	return blend::PATH_SCALAR;
#endif
}

bool canRun(blend::Path path)
{
	switch (path)
	{
	case blend::PATH_AUTO:
	case blend::PATH_SCALAR:
		return true;
#if VEMO_GRAPHICS_X86
	case blend::PATH_SSE2:
		return true;
	case blend::PATH_AVX2:
		return hasAVX2();
#endif
	default:
		return false;
	}
}

std::atomic<int> chosen{-1};

Rects currentRects()
{
	int p = chosen.load(std::memory_order_relaxed);
	if (p < 0)
	{
		p = widestPath();
		chosen.store(p, std::memory_order_relaxed);
	}
	return rectsFor((blend::Path) p);
}

bool isUnlockedRgb565(const SDL_Surface *dst)
{
	const SDL_PixelFormat *f = dst->format;
	return f != nullptr && f->BytesPerPixel == 2 && f->BitsPerPixel == 16 && f->palette == nullptr
		   && f->Rmask == 0xF800 && f->Gmask == 0x07E0 && f->Bmask == 0x001F && f->Amask == 0
		   && writableUnlocked(dst);
}

// Whether we blend src onto dst ourselves, and in which layout.
bool findBlendLayout(const SDL_Surface *src, const SDL_Surface *dst, Layout &layout)
{
	return src != nullptr && dst != nullptr && src != dst && blend::sourceLayout(src, layout) && isUnlockedRgb565(dst);
}

// One axis of a blit clipped to the source as SDL_UpperBlit clips it, at in the
// destination rectangle's own 16-bit field: a negative start moves the destination on.
inline void clipToSource(int &start, int &length, Sint16 &at, int size)
{
	if (start < 0)
	{
		length += start;
		at -= start;
		start = 0;
	}
	int most = size - start;
	if (most < length)
		length = most;
}

// The same axis clipped to the screen's clip rectangle.
inline void clipToScreen(int &start, int &length, Sint16 &at, int clipStart, int clipLength)
{
	int cut = clipStart - at;
	if (cut > 0)
	{
		length -= cut;
		at += cut;
		start += cut;
	}
	cut = at + length - clipStart - clipLength;
	if (cut > 0)
		length -= cut;
}

} // anonymous namespace

namespace blend
{

bool sourceLayout(const SDL_Surface *src, Layout &layout)
{
	const SDL_PixelFormat *f = src->format;
	if (f == nullptr || f->BytesPerPixel != 4 || f->BitsPerPixel != 32 || f->palette != nullptr)
		return false;
	// Per-pixel alpha on, and no surface alpha to combine with it.
	if ((src->flags & SDL_SRCALPHA) == 0 || f->alpha != SDL_ALPHA_OPAQUE)
		return false;
	// SDL_gfx gives its turned copies the colour key 0 (with RLE allowed). Pixel 0 is fully
	// transparent in both layouts, so that key cannot change a pixel, and a keyed surface
	// with per-pixel alpha is never RLE-encoded. Any other key goes to SDL, and so does a
	// surface that SDL may RLE-encode at its next blit: its encoded blit rounds otherwise.
	if ((src->flags & SDL_SRCCOLORKEY) != 0 ? f->colorkey != 0 : (src->flags & SDL_RLEACCELOK) != 0)
		return false;
	if (f->Rmask == 0xFF000000 && f->Gmask == 0x00FF0000 && f->Bmask == 0x0000FF00 && f->Amask == 0x000000FF)
		layout = RGBA_HIGH;
	else if (f->Rmask == 0x000000FF && f->Gmask == 0x0000FF00 && f->Bmask == 0x00FF0000
			 && f->Amask == 0xFF000000)
		layout = RGBA_LOW;
	else
		return false;
	return writableUnlocked(src);
}

bool usePath(Path path)
{
	if (!canRun(path))
		return false;
	chosen.store(path == PATH_AUTO ? widestPath() : path, std::memory_order_relaxed);
	return true;
}

Path currentPath()
{
	return currentRects().path;
}

bool blendsItself(const SDL_Surface *src, const SDL_Surface *dst)
{
	Layout layout;
	return findBlendLayout(src, dst, layout);
}

} // blend

int blit(SDL_Surface *src, SDL_Rect *srcrect, SDL_Surface *dst, SDL_Rect *dstrect, const OpaquePixels *opaque)
{
	Layout layout;
	if (!findBlendLayout(src, dst, layout))
		return SDL_UpperBlit(src, srcrect, dst, dstrect);

	// Clipped as SDL_UpperBlit clips, step by step, in the rectangle's own 16-bit fields.
	SDL_Rect fulldst;
	if (dstrect == nullptr)
	{
		fulldst.x = fulldst.y = 0;
		dstrect = &fulldst;
	}

	int srcx = 0, srcy = 0, w = src->w, h = src->h;
	if (srcrect != nullptr)
	{
		srcx = srcrect->x;
		w = srcrect->w;
		clipToSource(srcx, w, dstrect->x, src->w);
		srcy = srcrect->y;
		h = srcrect->h;
		clipToSource(srcy, h, dstrect->y, src->h);
	}
	const SDL_Rect &clip = dst->clip_rect;
	clipToScreen(srcx, w, dstrect->x, clip.x, clip.w);
	clipToScreen(srcy, h, dstrect->y, clip.y, clip.h);

	if (w <= 0 || h <= 0)
	{
		dstrect->w = dstrect->h = 0;
		return 0;
	}
	dstrect->w = (Uint16) w;
	dstrect->h = (Uint16) h;
	if (src->pixels == nullptr || dst->pixels == nullptr)
		return 0;

	Rects rects = currentRects();
	const Uint8 *s = (const Uint8 *) src->pixels + srcy * src->pitch + srcx * 4;
	Uint8 *d = (Uint8 *) dst->pixels + dstrect->y * dst->pitch + dstrect->x * 2;
	int sp = src->pitch, dp = dst->pitch;
	if (opaque == nullptr || opaque->empty() || opaque->getWidth() != src->w || opaque->getHeight() != src->h)
	{
		(layout == RGBA_HIGH ? rects.high : rects.low)(s, sp, d, dp, w, h);
		return 0;
	}
	// Each run of rows of one kind in one call.
	int stride = opaque->getWidth();
	for (int y = 0; y < h;)
	{
		OpaquePixels::RowKind kind = opaque->getRow(srcy + y);
		int n = std::min(opaque->getRun(srcy + y), h - y);
		const Uint8 *sr = s + y * sp;
		Uint8 *dr = d + y * dp;
		const uint16_t *cut = opaque->getCut(srcx, srcy + y), *carry = opaque->getCarry(srcx, srcy + y);
		if (kind == OpaquePixels::ROW_OPAQUE)
			rects.opaque(cut, carry, stride, dr, dp, w, n);
		else if (kind == OpaquePixels::ROW_MIXED)
			(layout == RGBA_HIGH ? rects.mixedHigh : rects.mixedLow)(sr, sp, cut, carry, stride, dr, dp, w, n);
		else
			(layout == RGBA_HIGH ? rects.high : rects.low)(sr, sp, dr, dp, w, n);
		y += n;
	}
	return 0;
}

} // sdl
} // graphics
} // vemo
