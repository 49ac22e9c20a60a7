/*
 * Keeps a borrowed pointer with its size and format, and translates between formats and their
 * names through one static table.
 */
#include "EncodedImageData.h"

namespace vemo
{
namespace image
{

EncodedImageData::EncodedImageData(void *data, Format format, int size)
	: data(data), size(size), format(format)
{
}

EncodedImageData::~EncodedImageData()
{
}

void *EncodedImageData::getData() const
{
	return data;
}

int EncodedImageData::getSize() const
{
	return size;
}

EncodedImageData::Format EncodedImageData::getFormat() const
{
	return format;
}

bool EncodedImageData::getConstant(const char *in, Format &out)
{
	return formats.find(in, out);
}

bool EncodedImageData::getConstant(Format in, const char *&out)
{
	return formats.find(in, out);
}

// Stays above formats, which is built from it: statics in one file are initialised in order of
// definition. A new format needs an entry here as well as in the enum.
StringMap<EncodedImageData::Format, EncodedImageData::FORMAT_MAX_ENUM>::Entry EncodedImageData::formatEntries[] = {
	{"tga", EncodedImageData::FORMAT_TGA},
	{"bmp", EncodedImageData::FORMAT_BMP},
};

StringMap<EncodedImageData::Format, EncodedImageData::FORMAT_MAX_ENUM> EncodedImageData::formats(EncodedImageData::formatEntries);

} // image
} // vemo
