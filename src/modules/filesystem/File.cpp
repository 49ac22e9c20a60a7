/*
 * Translates between the mode strings "c", "r", "w" and "a" and File::Mode, with both directions
 * reading the same static table.
 */
#include "File.h"

namespace vemo
{
namespace filesystem
{

const File::ModeMap::Entry File::modeEntries[] = {
	{"c", File::CLOSED},
	{"r", File::READ},
	{"w", File::WRITE},
	{"a", File::APPEND},
};

const File::ModeMap File::modes(File::modeEntries);

bool File::getConstant(const char *name, Mode &out)
{
	return modes.find(name, out);
}

bool File::getConstant(Mode mode, const char *&out)
{
	return modes.find(mode, out);
}

} // filesystem
} // vemo
