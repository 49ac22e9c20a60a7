#ifndef VEMO_IMAGE_ENCODEDIMAGEDATA_H
#define VEMO_IMAGE_ENCODEDIMAGEDATA_H

#include "core/Data.h"
#include "core/StringMap.h"

namespace vemo
{
namespace image
{

// An encoded picture and the format its bytes are in. No encoder exists, so every
// one of these is empty and only names its format.
class EncodedImageData : public Data
{
public:
	enum Format
	{
		FORMAT_TGA = 1,
		FORMAT_BMP,
		FORMAT_MAX_ENUM
	};

	// The bytes belong to whoever made them; they are never freed here.
	EncodedImageData(void *data, Format format, int size);
	virtual ~EncodedImageData();

	void *getData() const override;
	int getSize() const override;
	Format getFormat() const;

	static bool getConstant(const char *in, Format &out);
	static bool getConstant(Format in, const char *&out);

private:
	void *data;
	int size;
	Format format;

	static StringMap<Format, FORMAT_MAX_ENUM>::Entry formatEntries[];
	static StringMap<Format, FORMAT_MAX_ENUM> formats;
};

} // image
} // vemo

#endif
