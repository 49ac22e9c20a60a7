#include "Filesystem.h"
#include "File.h"

#include "core/Exception.h"
#include "core/runtime.h"

#include <physfs.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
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

const char *userDir()
{
	// The home directory is where saves have always lived; the newer per-application
	// directory would move them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
	return PHYSFS_getUserDir();
#pragma GCC diagnostic pop
}

// PhysicsFS opens whatever it is asked to mount to see whether it is an archive: that open
// blocks for ever on a named pipe, and a device reads as endless or changing bytes.
bool isFileOrDirectory(const char *path)
{
	struct stat st;
	return stat(path, &st) == 0 && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode));
}

// Makes each missing folder of relative under home. Another copy of the game may be making
// the same folders at the same moment: a folder that is there by then is as good. As for
// PhysicsFS, a symbolic link on the way is no folder.
bool makeFolders(const std::string &home, const std::string &relative)
{
	std::string path = home;
	size_t i = 0;
	while (i < relative.size())
	{
		size_t j = relative.find('/', i);
		if (j == std::string::npos)
			j = relative.size();
		if (j > i)
		{
			path += "/" + relative.substr(i, j - i);
			struct stat st;
			if (::mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST)
				return false;
			if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
				return false;
		}
		i = j + 1;
	}
	return true;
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

bool hack_setupWriteDirectory()
{
	Filesystem *fs = instance;
	return fs != nullptr && fs->setupWriteDirectory();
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

bool Filesystem::isSafeIdentity(const char *id)
{
	if (strchr(id, '\\') != nullptr || strchr(id, ':') != nullptr)
		return false;
	// No "." or ".." component: the save path would then climb out of .vemo.
	const char *p = id;
	while (true)
	{
		const char *end = strchr(p, '/');
		size_t n = end != nullptr ? (size_t) (end - p) : strlen(p);
		if ((n == 1 && p[0] == '.') || (n == 2 && p[0] == '.' && p[1] == '.'))
			return false;
		if (end == nullptr)
			return true;
		p = end + 1;
	}
}

bool Filesystem::setIdentity(const char *id)
{
	std::lock_guard<std::recursive_mutex> lock(mutex);
	if (!ready() || !isSafeIdentity(id))
		return false;

	identity = id;
	// An identity of slashes only (or none) names .vemo itself, which holds every game's
	// saves and is no game's own: the game is then left without a save directory.
	if (identity.find_first_not_of('/') == std::string::npos)
	{
		relativeSavePath.clear();
		fullSavePath.clear();
		return true;
	}
	relativeSavePath = std::string(".vemo/") + identity;
	fullSavePath = std::string(userDir()) + "/" + relativeSavePath;

	// Nothing is mounted while the directory does not exist yet; the first write creates
	// and mounts it.
	if (isFileOrDirectory(fullSavePath.c_str()))
	{
		removeAbandonedReplacements(fullSavePath);
		PHYSFS_mount(fullSavePath.c_str(), nullptr, 0);
	}
	return true;
}

bool Filesystem::setSource(const char *src)
{
	std::lock_guard<std::recursive_mutex> lock(mutex);
	if (!ready() || !source.empty())
		return false;
	if (!isFileOrDirectory(src) || !PHYSFS_mount(src, nullptr, 1))
		return false;
	source = src;
	return true;
}

bool Filesystem::setupWriteDirectory()
{
	std::lock_guard<std::recursive_mutex> lock(mutex);
	if (!ready())
		return false;
	// An identity of slashes only names .vemo itself, which no game owns.
	if (identity.find_first_not_of('/') == std::string::npos || fullSavePath.empty()
		|| relativeSavePath.empty())
		return false;

	// Made here rather than through PhysicsFS, which fails when another copy of the game
	// makes a folder of the path between its look and its making; and the home directory
	// is never the write directory, not even for a moment.
	if (makeFolders(userDir(), relativeSavePath) && PHYSFS_setWriteDir(fullSavePath.c_str())
		&& PHYSFS_mount(fullSavePath.c_str(), nullptr, 0))
	{
		removeAbandonedReplacements(fullSavePath);
		return true;
	}

	// Never leave the home directory itself writable.
	PHYSFS_setWriteDir(nullptr);
	return false;
}

std::string Filesystem::getSaveDirectory()
{
	std::lock_guard<std::recursive_mutex> lock(mutex);
	return fullSavePath;
}

std::string Filesystem::getWorkingDirectory()
{
	std::lock_guard<std::recursive_mutex> lock(mutex);
	if (!workingDirectoryRead)
	{
		workingDirectoryRead = true;
		char buffer[4096];
		if (getcwd(buffer, sizeof(buffer)) != nullptr)
			workingDirectory = buffer;
	}
	return workingDirectory;
}

const char *Filesystem::getUserDirectory()
{
	if (!ready())
		return nullptr;
	return userDir();
}

const char *Filesystem::getAppdataDirectory()
{
	return getUserDirectory();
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

bool Filesystem::mkdir(const char *name)
{
	std::lock_guard<std::recursive_mutex> lock(mutex);
	// A folder of that name would never show.
	if (!ready() || isReplacementName(name))
		return false;
	if (PHYSFS_getWriteDir() == nullptr && !setupWriteDirectory())
		return false;
	return PHYSFS_mkdir(name) != 0;
}

bool Filesystem::remove(const char *name)
{
	std::lock_guard<std::recursive_mutex> lock(mutex);
	if (!ready())
		return false;
	// A name of slashes only (or none) is the save directory itself: deleting it would
	// leave a write directory that no longer exists, so every later write would fail.
	if (name[strspn(name, "/")] == '\0')
		return false;
	// A new file still being written is not the game's to remove.
	if (isReplacementName(name))
		return false;
	if (PHYSFS_getWriteDir() == nullptr && !setupWriteDirectory())
		return false;
	return PHYSFS_delete(name) != 0;
}

filesystem::File *Filesystem::newFile(const char *name)
{
	return new physfs::File(name);
}

FileData *Filesystem::newFileData(const void *data, int size, const char *filename)
{
	FileData *fd = new FileData(size, filename);
	if (size > 0)
		memcpy(fd->getData(), data, (size_t) size);
	return fd;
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
