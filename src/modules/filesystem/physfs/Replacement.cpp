#include "File.h"
#include "Filesystem.h"
#include "NativePath.h"
#include "PendingWrites.h"
#include "ReplacementNames.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace vemo
{
namespace filesystem
{
namespace physfs
{

bool File::openReplacement()
{
	std::string native, dir;
	if (!nativeWritePath(filename, native, dir))
		return false;

	struct stat st;
	// Whatever PhysicsFS would not open for writing is not replaced either: a folder, a
	// symbolic link, a file the user may not write; a pipe or a device is never touched.
	if (lstat(native.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || access(native.c_str(), W_OK) != 0))
		return false;

	// In the same folder, so that putting it in place is a rename within one file system.
	// It is made and locked before PhysicsFS opens it: from the moment it exists, another
	// copy of the game that cleans the folder sees that it is being written. A name left
	// by an earlier process of the same pid is passed over.
	std::string writeDir = PHYSFS_getWriteDir();
	std::string name, path;
	int fd = -1;
	for (int tries = 0; fd < 0 && tries < 100; tries++)
	{
		name = joinName(dir, newReplacementName());
		path = writeDir + "/" + name;
		fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
		if (fd < 0 && errno != EEXIST)
			return false;
	}
	if (fd < 0)
		return false;
	if (flock(fd, LOCK_EX | LOCK_NB) == 0)
		file = PHYSFS_openWrite(name.c_str());
	if (file != nullptr && (!isFileAt(fd, path) || !addPendingWrite(guard)))
	{
		PHYSFS_close(file);
		file = nullptr;
	}
	if (file == nullptr)
	{
		unlinkIfAt(fd, path);
		::close(fd);
		return false;
	}
	target = native;
	replacement = path;
	descriptor = fd;
	failed = false;
	return true;
}

bool File::finishReplacement()
{
	bool placed = false;
	if (!failed)
	{
		struct stat st;
		if (lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
			fchmod(descriptor, st.st_mode & 0777);
		// Under the write lock: a file opened for appending in this process checks that it
		// opened what its name names, and a rename in between would fail that open.
		std::unique_lock<std::recursive_mutex> writing = lockWriteDirectory();
		placed = isFileAt(descriptor, replacement) && rename(replacement.c_str(), target.c_str()) == 0;
	}
	if (placed)
		replacement.clear();
	return placed;
}

bool File::replacementWrite(const void *data, int size)
{
	if (PHYSFS_writeBytes(file, data, (PHYSFS_uint64) size) == size)
		return true;
	failed = true;
	// Nothing of the new file will be kept: the disk gets its space back at once.
	int r = ftruncate(descriptor, 0);
	(void) r;
	return false;
}

} // physfs
} // filesystem
} // vemo
