#include "Filesystem.h"
#include "File.h"
#include "ReplacementNames.h"

#include <physfs.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vemo
{
namespace filesystem
{
namespace physfs
{

namespace
{

const char *homeDirectory()
{
	// The home directory is where saves have always lived; the newer per-application
	// directory would move them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
	return PHYSFS_getUserDir();
#pragma GCC diagnostic pop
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

bool setupInstanceWriteDirectory()
{
	Filesystem *fs = instance;
	return fs != nullptr && fs->setupWriteDirectory();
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
	fullSavePath = std::string(homeDirectory()) + "/" + relativeSavePath;

	// Nothing is mounted while the directory does not exist yet; the first write creates
	// and mounts it.
	if (isMountable(fullSavePath.c_str()))
	{
		removeAbandonedReplacements(fullSavePath);
		PHYSFS_mount(fullSavePath.c_str(), nullptr, 0);
	}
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
	if (makeFolders(homeDirectory(), relativeSavePath) && PHYSFS_setWriteDir(fullSavePath.c_str())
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
	return homeDirectory();
}

const char *Filesystem::getAppdataDirectory()
{
	return getUserDirectory();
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
} // physfs
} // filesystem
} // vemo
