/*
 * Declares the drawable picture's interface together with its filter and wrap modes. Through
 * Volatile, each image also joins the list that loadAll and unloadAll walk, so its screen-side
 * copy is dropped and rebuilt with the others.
 */
#ifndef VEMO_GRAPHICS_IMAGE_H
#define VEMO_GRAPHICS_IMAGE_H

#include "core/StringMap.h"
#include "graphics/Drawable.h"
#include "graphics/Volatile.h"

namespace vemo
{
namespace graphics
{

// A picture that can be drawn and whose screen-side copy can be rebuilt from its data.
class Image : public Drawable, public Volatile
{
public:
	// Starts at 1, leaving 0 as no filter.
	enum FilterMode
	{
		FILTER_LINEAR = 1,
		FILTER_NEAREST,
		FILTER_MAX_ENUM
	};

	enum WrapMode
	{
		WRAP_CLAMP = 1,
		WRAP_REPEAT,
		WRAP_MAX_ENUM
	};

	virtual ~Image() {}

	static bool getConstant(const char *in, FilterMode &out);
	static bool getConstant(FilterMode in, const char *&out);
	static bool getConstant(const char *in, WrapMode &out);
	static bool getConstant(WrapMode in, const char *&out);

	// Sized by MAX_ENUM, which is 3 for both enums.
	typedef StringMap<FilterMode, FILTER_MAX_ENUM> FilterModeMap;
	typedef StringMap<WrapMode, WRAP_MAX_ENUM> WrapModeMap;

private:
	static const FilterModeMap::Entry filterModeEntries[];
	static const FilterModeMap filterModes;
	static const WrapModeMap::Entry wrapModeEntries[];
	static const WrapModeMap wrapModes;
};

} // graphics
} // vemo

#endif
