#ifndef VEMO_IMAGE_SDL_IMAGEDATA_H
#define VEMO_IMAGE_SDL_IMAGEDATA_H

#include "image/ImageData.h"

#include <SDL/SDL.h>

namespace vemo
{
namespace filesystem
{
class File;
} // filesystem

namespace image
{
namespace sdl
{

// Image data in a 32-bit SDL software surface with per-pixel alpha (masks red
// 0xFF000000, green 0x00FF0000, blue 0x0000FF00, alpha 0x000000FF). The surface is
// locked for the image's whole life, so pixel access goes straight to its memory.
class ImageData : public image::ImageData
{
public:
	// A blank image, every pixel 0, 0, 0, 0. Throws Exception for a negative size or
	// one that SDL refuses.
	ImageData(int width, int height);
	// Decodes an image file held in memory. The data is only read here.
	ImageData(Data *data);
	// Reads the whole file and decodes it; the file's exceptions pass out unchanged.
	ImageData(filesystem::File *file);
	virtual ~ImageData();

	void *getData() const override;
	int getSize() const override;
	int getWidth() const override;
	int getHeight() const override;
	void setPixel(int x, int y, pixel p) override;
	pixel getPixel(int x, int y) const override;
	EncodedImageData *encode(EncodedImageData::Format format) override;

private:
	void create(int width, int height);
	void load(Data *data);

	int width;
	int height;
	int bpp;
	SDL_Surface *surface;
};

} // sdl
} // image
} // vemo

#endif
