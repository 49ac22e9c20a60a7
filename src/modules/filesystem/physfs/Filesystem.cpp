/*
 * Starts PhysicsFS, shuts it down with the module instance, and makes File and FileData objects.
 * Each successful init and each shutdown here advances a session counter; a File records the
 * counter when it opens and drops its handle once the two differ. Files reach the write lock
 * through the global instance.
 */
#include "Filesystem.h"
#include "File.h"
#include "PendingWrites.h"

#include "core/Exception.h"
#include "core/runtime.h"

#include <physfs.h>

#include <atomic>
#include <cstring>

namespace vemo
{
namespace filesystem
{
namespace physfs
{

Filesystem *instance = nullptr;

namespace
{

// Counts PhysicsFS sessions (every init and every shutdown), so that a handle from an
// earlier session is recognised as dead.
std::atomic<unsigned> generation(1);

const char *lastError()
{
	const char *e = PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
	return e != nullptr ? e : "";
}

} // anonymous namespace

unsigned currentGeneration()
{
	return generation.load();
}

bool isCurrentGeneration(unsigned g)
{
	return g == generation.load() && PHYSFS_isInit() != 0;
}

std::unique_lock<std::recursive_mutex> lockWriteDirectory()
{
	Filesystem *fs = instance;
	if (fs == nullptr)
		return std::unique_lock<std::recursive_mutex>();
	return fs->lockWrites();
}

Filesystem::Filesystem()
	: initialised(false)
	, workingDirectoryRead(false)
{
}

Filesystem::~Filesystem()
{
	luax_forgetinstance(instance, this);
	if (initialised)
	{
		initialised = false;
		// Must run before the counter moves: File::close() takes a handle from another generation
		// as dead, and would delete an unfinished replacement instead of renaming it into place.
		finishPendingWrites();
		++generation;
		PHYSFS_deinit();
	}
}

std::unique_lock<std::recursive_mutex> Filesystem::lockWrites()
{
	return std::unique_lock<std::recursive_mutex>(mutex);
}

bool Filesystem::ready() const
{
	return initialised && PHYSFS_isInit() != 0;
}

bool Filesystem::init(const char *argv0)
{
	std::lock_guard<std::recursive_mutex> lock(mutex);
	if (!PHYSFS_init(argv0))
		throw Exception("%s", lastError());
	initialised = true;
	++generation;
	return true;
}

filesystem::File *Filesystem::newFile(const char *name)
{
	return new physfs::File(name);
}

FileData *Filesystem::newFileData(const void *data, int size, const char *filename)
{
	FileData *fd = new FileData(size, filename);
	// With size 0 data is never read, so it may be null; a negative size has already thrown in the
	// FileData constructor.
	if (size > 0)
		memcpy(fd->getData(), data, (size_t) size);
	return fd;
}
} // physfs
} // filesystem
} // vemo
