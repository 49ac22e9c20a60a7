#ifndef VEMO_FILESYSTEM_PHYSFS_REPLACEMENTNAMES_H
#define VEMO_FILESYSTEM_PHYSFS_REPLACEMENTNAMES_H

#include <string>

namespace vemo
{
namespace filesystem
{
namespace physfs
{

// A new file is written under a name of its own next to the file it is to replace:
// ".vemo-save-", the writer's pid, "-", a serial number.
std::string newReplacementName();

// Whether the last part of name is that of a new file being written in place of another
// (or left by a game killed while writing it): such a file never shows to the game.
bool isReplacementName(const char *name);

// Removes, from the folder and the folders under it, the new files that games ended before
// they were put in place; never one that a running game may still be writing.
void removeAbandonedReplacements(const std::string &folder);

} // physfs
} // filesystem
} // vemo

#endif
