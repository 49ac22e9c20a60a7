#ifndef VEMO_IMAGE_IMAGEDATA_H
#define VEMO_IMAGE_IMAGEDATA_H

#include "core/Data.h"
#include "image/EncodedImageData.h"

namespace vemo
{
namespace image
{

// One pixel, passed by value. Alpha 255 is opaque.
struct pixel
{
	unsigned char r, g, b, a;
};

// A decoded picture held as 32-bit RGBA pixels. Each pixel is one machine word whose
// value is r << 24 | g << 16 | b << 8 | a; rows follow each other without a gap, so
// pixel (x, y) is word y * width + x of getData().
class ImageData : public Data
{
public:
	virtual ~ImageData() {}

	void *getData() const override = 0;
	int getSize() const override = 0;

	virtual int getWidth() const = 0;
	virtual int getHeight() const = 0;

	// Both throw Exception for a pixel outside the image: no memory outside the
	// pixel store is ever touched.
	virtual void setPixel(int x, int y, pixel p) = 0;
	virtual pixel getPixel(int x, int y) const = 0;

	// A new, empty EncodedImageData of that format; the caller owns it.
	virtual EncodedImageData *encode(EncodedImageData::Format format) = 0;

	// True when 0 <= x < width and 0 <= y < height.
	bool inside(int x, int y) const;

	// Copies the sw x sh rectangle of src at (sx, sy) to (dx, dy), overwriting all four
	// channels. Pixels outside either image are skipped one by one, so any rectangle is
	// clipped to the part inside both. Rows are copied top to bottom and columns left to
	// right, also when src is this image.
	void paste(ImageData *src, int dx, int dy, int sx, int sy, int sw, int sh);
};

} // image
} // vemo

#endif
