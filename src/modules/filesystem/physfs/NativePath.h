#ifndef VEMO_FILESYSTEM_PHYSFS_NATIVEPATH_H
#define VEMO_FILESYSTEM_PHYSFS_NATIVEPATH_H

#include <string>

namespace vemo
{
namespace filesystem
{
namespace physfs
{

// Where name lies on disk in the write directory, and the folder part of name; false
// without a write directory, where PhysicsFS refuses the name, or where a folder on the
// way is not a real folder (PhysicsFS follows no symbolic link there either).
bool nativeWritePath(const std::string &name, std::string &native, std::string &dir);

// A folder part (empty for the top) and a last part as one name.
std::string joinName(const std::string &dir, const std::string &base);

// Whether the descriptor is on the file that path names now.
bool isFileAt(int fd, const std::string &path);

// Removes path only while it still names the file of the descriptor.
void unlinkIfAt(int fd, const std::string &path);

} // physfs
} // filesystem
} // vemo

#endif
