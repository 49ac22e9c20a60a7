/*
 * Translates source types to and from their Lua names, using one table for both directions and
 * returning the map's own success flag.
 */
#include "Source.h"

namespace vemo
{
namespace audio
{

StringMap<Source::Type, Source::TYPE_MAX_ENUM>::Entry Source::typeEntries[] = {
	{"static", Source::TYPE_STATIC},
	{"stream", Source::TYPE_STREAM},
};

StringMap<Source::Type, Source::TYPE_MAX_ENUM> Source::types(Source::typeEntries);

bool Source::getConstant(const char *in, Type &out)
{
	return types.find(in, out);
}

bool Source::getConstant(Type in, const char *&out)
{
	return types.find(in, out);
}

} // audio
} // vemo
