/*
 * Ties the script names of the texture filter and wrap modes to their enum values, with one table
 * and one StringMap for each enum, searched in both directions by getConstant.
 */
#include "graphics/Image.h"

namespace vemo
{
namespace graphics
{

// A filter mode is found by name only if it has a row here.
const Image::FilterModeMap::Entry Image::filterModeEntries[] = {
	{"linear", Image::FILTER_LINEAR},
	{"nearest", Image::FILTER_NEAREST},
};
const Image::FilterModeMap Image::filterModes(Image::filterModeEntries);

const Image::WrapModeMap::Entry Image::wrapModeEntries[] = {
	{"clamp", Image::WRAP_CLAMP},
	{"repeat", Image::WRAP_REPEAT},
};
const Image::WrapModeMap Image::wrapModes(Image::wrapModeEntries);

bool Image::getConstant(const char *in, FilterMode &out) { return filterModes.find(in, out); }
bool Image::getConstant(FilterMode in, const char *&out) { return filterModes.find(in, out); }
bool Image::getConstant(const char *in, WrapMode &out) { return wrapModes.find(in, out); }
bool Image::getConstant(WrapMode in, const char *&out) { return wrapModes.find(in, out); }

} // graphics
} // vemo
