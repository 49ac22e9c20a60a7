#include "NativePath.h"

#include <physfs.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace vemo
{
namespace filesystem
{
namespace physfs
{

namespace
{

// A name in the write directory as PhysicsFS reads it: leading, doubled and trailing
// slashes do not count. False where PhysicsFS refuses the name: no name at all, a "." or
// ".." part, a ':' or a backslash.
bool splitWriteName(const std::string &name, std::string &dir, std::string &base)
{
	std::vector<std::string> parts;
	size_t i = 0;
	while (i <= name.size())
	{
		size_t j = name.find('/', i);
		if (j == std::string::npos)
			j = name.size();
		std::string part = name.substr(i, j - i);
		if (!part.empty())
		{
			if (part == "." || part == ".." || part.find_first_of(":\\") != std::string::npos)
				return false;
			parts.push_back(part);
		}
		i = j + 1;
	}
	if (parts.empty())
		return false;
	base = parts.back();
	parts.pop_back();
	dir.clear();
	for (const std::string &p : parts)
		dir += (dir.empty() ? "" : "/") + p;
	return true;
}

} // anonymous namespace

std::string joinName(const std::string &dir, const std::string &base)
{
	return dir.empty() ? base : dir + "/" + base;
}

bool nativeWritePath(const std::string &name, std::string &native, std::string &dir)
{
	std::string base;
	const char *writeDir = PHYSFS_getWriteDir();
	if (writeDir == nullptr || !splitWriteName(name, dir, base))
		return false;
	std::string folder = writeDir;
	size_t i = 0;
	while (i < dir.size())
	{
		size_t j = dir.find('/', i);
		if (j == std::string::npos)
			j = dir.size();
		folder += "/" + dir.substr(i, j - i);
		struct stat st;
		if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
			return false;
		i = j + 1;
	}
	native = std::string(writeDir) + "/" + joinName(dir, base);
	return true;
}

bool isFileAt(int fd, const std::string &path)
{
	struct stat a, b;
	return fstat(fd, &a) == 0 && lstat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void unlinkIfAt(int fd, const std::string &path)
{
	if (isFileAt(fd, path))
		unlink(path.c_str());
}

} // physfs
} // filesystem
} // vemo
