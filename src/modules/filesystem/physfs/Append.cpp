#include "File.h"
#include "NativePath.h"
#include "PendingWrites.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace vemo
{
namespace filesystem
{
namespace physfs
{

bool File::openAppend()
{
	std::string native, dir;
	if (!nativeWritePath(filename, native, dir))
		return false;

	// Our own descriptor is opened first: PhysicsFS then opens the same file when the name
	// still names it after (a file put in place of it in between is never put back).
	int fd = -1;
	bool made = false;
	for (int tries = 0; fd < 0 && tries < 3; tries++)
	{
		fd = ::open(native.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
		made = fd >= 0;
		if (fd < 0 && errno == EEXIST)
			fd = ::open(native.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
		if (fd < 0 && errno == EACCES)
			fd = ::open(native.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
		if (fd < 0)
			return false;
		struct stat st;
		// A pipe or a device is never written to.
		if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
		{
			::close(fd);
			return false;
		}
		file = PHYSFS_openAppend(filename.c_str());
		if (file != nullptr && isFileAt(fd, native))
			break;
		if (file != nullptr)
			PHYSFS_close(file);
		file = nullptr;
		if (made)
			unlinkIfAt(fd, native);
		::close(fd);
		fd = -1;
	}
	if (file == nullptr)
		return false;
	if (!addPendingWrite(guard))
	{
		PHYSFS_close(file);
		file = nullptr;
		if (made)
			unlinkIfAt(fd, native);
		::close(fd);
		return false;
	}
	target = native;
	descriptor = fd;
	created = made;
	appended = false;
	failed = false;
	return true;
}

bool File::appendWrite(const void *data, int size)
{
	PHYSFS_sint64 length = PHYSFS_fileLength(file);
	PHYSFS_sint64 at = PHYSFS_tell(file);
	if (length < 0 || at < 0)
	{
		failed = PHYSFS_writeBytes(file, data, (PHYSFS_uint64) size) != size;
		appended = appended || !failed;
		return !failed;
	}

	// After a seek back, a write overwrites bytes of the file: keep them to put them back.
	std::vector<char> kept;
	if (at < length)
	{
		kept.resize((size_t) std::min<PHYSFS_sint64>(length - at, size));
		if (pread(descriptor, kept.data(), kept.size(), (off_t) at) != (ssize_t) kept.size())
			kept.clear();
	}

	if (PHYSFS_writeBytes(file, data, (PHYSFS_uint64) size) == size)
	{
		appended = true;
		return true;
	}

	// Undone on the file this handle writes, whatever its name names by now. The undoing
	// is best effort: its own failure leaves nothing worse.
	if (!kept.empty())
	{
		ssize_t r = pwrite(descriptor, kept.data(), kept.size(), (off_t) at);
		(void) r;
	}
	int r = ftruncate(descriptor, (off_t) length);
	(void) r;
	PHYSFS_seek(file, (PHYSFS_uint64) at);
	failed = true;
	return false;
}

} // physfs
} // filesystem
} // vemo
