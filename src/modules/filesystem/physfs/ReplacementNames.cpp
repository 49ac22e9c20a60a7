#include "ReplacementNames.h"
#include "NativePath.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

namespace vemo
{
namespace filesystem
{
namespace physfs
{

namespace
{

const char REPLACEMENT_PREFIX[] = ".vemo-save-";

std::atomic<unsigned> replacementSerial(0);

// The pid in the name of a new file being written in place of another: ".vemo-save-",
// the writer's pid, "-", a serial number.
bool replacementPid(const char *base, size_t length, long long &pid)
{
	size_t prefix = sizeof(REPLACEMENT_PREFIX) - 1;
	if (length <= prefix || memcmp(base, REPLACEMENT_PREFIX, prefix) != 0)
		return false;
	size_t i = prefix, digits = 0;
	pid = 0;
	for (; i < length && base[i] >= '0' && base[i] <= '9'; i++, digits++)
		pid = digits < 18 ? pid * 10 + (base[i] - '0') : -1;
	if (digits == 0 || i >= length || base[i] != '-')
		return false;
	size_t serial = ++i;
	while (i < length && base[i] >= '0' && base[i] <= '9')
		i++;
	return i > serial && i == length;
}

// A process that is gone leaves nothing it was writing; one of another user is taken to be
// running.
bool isProcessGone(long long pid)
{
	return pid > 0 && pid <= 0x7fffffff && kill((pid_t) pid, 0) != 0 && errno == ESRCH;
}

// The writer of a new file holds a lock on it for as long as it writes it, and the lock
// goes with the writer's death. The pid tells apart the moment between the file's making
// and its locking, and a copy of the game in another pid namespace is told by its lock.
void removeIfAbandoned(const std::string &path, long long pid)
{
	if (pid == (long long) getpid() || !isProcessGone(pid))
		return;
	int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
	if (fd < 0)
		return;
	struct stat st;
	if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
		unlinkIfAt(fd, path);
	::close(fd);
}

void removeAbandonedIn(const std::string &folder, int depth)
{
	DIR *d = opendir(folder.c_str());
	if (d == nullptr)
		return;
	std::vector<std::string> folders;
	while (dirent *e = readdir(d))
	{
		std::string path = folder + "/" + e->d_name;
		long long pid;
		struct stat st;
		if (replacementPid(e->d_name, strlen(e->d_name), pid))
			removeIfAbandoned(path, pid);
		else if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0
			&& lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
			folders.push_back(path);
	}
	closedir(d);
	// Deeper than any save: a limit against a tree built to exhaust the stack.
	if (depth < 64)
		for (const std::string &f : folders)
			removeAbandonedIn(f, depth + 1);
}

} // anonymous namespace

std::string newReplacementName()
{
	return REPLACEMENT_PREFIX + std::to_string((long) getpid()) + "-" + std::to_string(++replacementSerial);
}

bool isReplacementName(const char *name)
{
	const char *end = name + strlen(name);
	while (end > name && end[-1] == '/')
		end--;
	const char *base = end;
	while (base > name && base[-1] != '/')
		base--;
	long long pid;
	return replacementPid(base, (size_t) (end - base), pid);
}

void removeAbandonedReplacements(const std::string &folder)
{
	removeAbandonedIn(folder, 0);
}

} // physfs
} // filesystem
} // vemo
