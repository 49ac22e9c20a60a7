#include "ImageData.h"

#include <algorithm>
#include <cstdint>

namespace vemo
{
namespace image
{

bool ImageData::inside(int x, int y) const
{
	return x >= 0 && x < getWidth() && y >= 0 && y < getHeight();
}

void ImageData::paste(ImageData *src, int dx, int dy, int sx, int sy, int sw, int sh)
{
	uint32_t *s = (uint32_t *) src->getData();
	uint32_t *d = (uint32_t *) getData();
	int64_t srcw = src->getWidth(), srch = src->getHeight();
	int64_t dstw = getWidth(), dsth = getHeight();

	// Only the offsets at which both the source and the destination pixel lie inside
	// their images are visited: the same pixels as a test of every one of the sw x sh,
	// without the time a huge rectangle would take. 64 bits so no sum can wrap.
	int64_t j0 = std::max<int64_t>({0, -(int64_t) dx, -(int64_t) sx});
	int64_t j1 = std::min<int64_t>({sw, dstw - dx, srcw - sx});
	int64_t i0 = std::max<int64_t>({0, -(int64_t) dy, -(int64_t) sy});
	int64_t i1 = std::min<int64_t>({sh, dsth - dy, srch - sy});

	// Pixel by pixel in reading order on purpose: pasting an image into itself reads
	// each pixel after the ones before it were written.
	for (int64_t i = i0; i < i1; i++)
		for (int64_t j = j0; j < j1; j++)
			d[(dy + i) * dstw + (dx + j)] = s[(sy + i) * srcw + (sx + j)];
}

} // image
} // vemo
