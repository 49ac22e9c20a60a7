/*
 * Declares the image module's SDL implementation, whose newImageData overloads each return a newly
 * allocated image data.
 */
#ifndef VEMO_IMAGE_SDL_IMAGE_H
#define VEMO_IMAGE_SDL_IMAGE_H

#include "image/Image.h"

namespace vemo
{
namespace image
{
namespace sdl
{

class Image : public image::Image
{
public:
	Image();
	virtual ~Image();

	const char *getName() const override;

	image::ImageData *newImageData(filesystem::File *file) override;
	image::ImageData *newImageData(Data *data) override;
	image::ImageData *newImageData(int width, int height) override;
	// data holds width * height * 4 bytes of pixel words, or is null for a blank image.
	image::ImageData *newImageData(int width, int height, void *data) override;
};

} // sdl
} // image
} // vemo

#endif
