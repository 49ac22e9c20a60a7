#ifndef VEMO_IMAGE_IMAGE_H
#define VEMO_IMAGE_IMAGE_H

#include "core/Module.h"
#include "core/Data.h"
#include "image/ImageData.h"

namespace vemo
{
namespace filesystem
{
class File;
} // filesystem

namespace image
{

// The image module: the factory of image data. Every result is new, count 1, owned
// by the caller.
class Image : public Module
{
public:
	virtual ~Image() {}

	virtual ImageData *newImageData(filesystem::File *file) = 0;
	virtual ImageData *newImageData(Data *data) = 0;
	virtual ImageData *newImageData(int width, int height) = 0;
	// A blank image of that size with the given pixels (width * height words) copied in.
	virtual ImageData *newImageData(int width, int height, void *data) = 0;
};

} // image
} // vemo

#endif
