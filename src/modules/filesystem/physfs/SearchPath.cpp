#include "Filesystem.h"
#include "File.h"
#include "ReplacementNames.h"

#include <physfs.h>
#include <sys/stat.h>

namespace vemo
{
namespace filesystem
{
namespace physfs
{

// PhysicsFS opens whatever it is asked to mount to see whether it is an archive: that open
// blocks for ever on a named pipe, and a device reads as endless or changing bytes.
bool isMountable(const char *path)
{
	struct stat st;
	return stat(path, &st) == 0 && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode));
}

bool Filesystem::setSource(const char *src)
{
	std::lock_guard<std::recursive_mutex> lock(mutex);
	if (!ready() || !source.empty())
		return false;
	if (!isMountable(src) || !PHYSFS_mount(src, nullptr, 1))
		return false;
	source = src;
	return true;
}

bool Filesystem::exists(const char *name)
{
	return ready() && !isReplacementName(name) && PHYSFS_exists(name) != 0;
}

bool Filesystem::isDirectory(const char *name)
{
	if (!ready() || isReplacementName(name))
		return false;
	PHYSFS_Stat st;
	return PHYSFS_stat(name, &st) != 0 && st.filetype == PHYSFS_FILETYPE_DIRECTORY;
}

bool Filesystem::isFile(const char *name)
{
	return exists(name) && !isDirectory(name);
}

std::vector<std::string> Filesystem::enumerate(const char *dir)
{
	std::vector<std::string> found;
	if (!ready())
		return found;
	char **names = PHYSFS_enumerateFiles(dir);
	if (names == nullptr)
		return found;
	try
	{
		for (char **n = names; *n != nullptr; n++)
			if (!isReplacementName(*n))
				found.push_back(*n);
	}
	catch (...)
	{
		PHYSFS_freeList(names);
		throw;
	}
	PHYSFS_freeList(names);
	return found;
}
} // physfs
} // filesystem
} // vemo
