/*
 * Makes SDL-backed image data from a file, encoded bytes, a size or raw pixels. The ImageData
 * constructors decode and check; what they throw reaches the caller.
 */
#include "Image.h"

#include "ImageData.h"
#include "core/Exception.h"
#include "core/runtime.h"

#include <cstring>

namespace vemo
{
namespace image
{

// The module's one instance, made by the Lua opener.
extern image::Image *instance;

namespace sdl
{

Image::Image()
{
}

Image::~Image()
{
	luax_forgetinstance<image::Image>(instance, this);
}

const char *Image::getName() const
{
	return "vemo.image.sdl";
}

image::ImageData *Image::newImageData(filesystem::File *file)
{
	return new ImageData(file);
}

image::ImageData *Image::newImageData(Data *data)
{
	try
	{
		return new ImageData(data);
	}
	catch (const Exception &e)
	{
		// The message is passed as an argument, so a percent sign in it is not read as a format.
		throw Exception("%s", e.what());
	}
}

image::ImageData *Image::newImageData(int width, int height)
{
	return new ImageData(width, height);
}

image::ImageData *Image::newImageData(int width, int height, void *data)
{
	ImageData *d = new ImageData(width, height);
	// The new image sets the byte count: data must hold width * height * 4 bytes, and null leaves
	// every pixel 0.
	if (data != nullptr)
		std::memcpy(d->getData(), data, d->getSize());
	return d;
}

} // sdl
} // image
} // vemo
