#include "File.h"
#include "Filesystem.h"

#include "core/Exception.h"
#include "filesystem/FileData.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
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

// Closes a file on leaving a scope when the scope opened it.
struct CloseIfOpened
{
	File *file;
	bool opened;
	~CloseIfOpened()
	{
		if (opened)
			file->close();
	}
};

int toInt(PHYSFS_sint64 v)
{
	// Lengths and positions are cut to 32 bits by design.
	return (int) v;
}

// A directory opens as a native handle on some systems, and then reads as garbage or
// fails; opening a named pipe blocks for ever, and a device reads as endless or changing
// bytes: none of them is a file to read.
bool isReadable(const char *name)
{
	PHYSFS_Stat st;
	if (PHYSFS_stat(name, &st) == 0)
		return true;
	return st.filetype != PHYSFS_FILETYPE_DIRECTORY && st.filetype != PHYSFS_FILETYPE_OTHER;
}

// A name in the write directory as PhysicsFS reads it: leading, doubled and trailing
// slashes do not count. False where PhysicsFS refuses the name: no name at all, a "." or
// ".." part, a ':' or a backslash.
bool writeName(const std::string &name, std::string &dir, std::string &base)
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

std::string joinName(const std::string &dir, const std::string &base)
{
	return dir.empty() ? base : dir + "/" + base;
}

// Where name lies on disk in the write directory, and the folder part of name; false
// without a write directory, where PhysicsFS refuses the name, or where a folder on the
// way is not a real folder (PhysicsFS follows no symbolic link there either).
bool nativeWriteName(const std::string &name, std::string &native, std::string &dir)
{
	std::string base;
	const char *writeDir = PHYSFS_getWriteDir();
	if (writeDir == nullptr || !writeName(name, dir, base))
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

// Whether the descriptor is on the file that path names now.
bool isFileAt(int fd, const std::string &path)
{
	struct stat a, b;
	return fstat(fd, &a) == 0 && lstat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes path only while it still names the file of the descriptor.
void unlinkIfAt(int fd, const std::string &path)
{
	if (isFileAt(fd, path))
		unlink(path.c_str());
}

// A process that is gone leaves nothing it was writing; one of another user is taken to be
// running.
bool isGone(long long pid)
{
	return pid > 0 && pid <= 0x7fffffff && kill((pid_t) pid, 0) != 0 && errno == ESRCH;
}

// The writer of a new file holds a lock on it for as long as it writes it, and the lock
// goes with the writer's death. The pid tells apart the moment between the file's making
// and its locking, and a copy of the game in another pid namespace is told by its lock.
void removeIfAbandoned(const std::string &path, long long pid)
{
	if (pid == (long long) getpid() || !isGone(pid))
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

std::atomic<unsigned> replacementSerial(0);

// Files open for writing, to be finished before PhysicsFS shuts down and at exit. Never
// destroyed: the exit hooks may run after the static objects are gone.
struct Writers
{
	std::mutex mutex;
	std::set<std::shared_ptr<File::Guard>> guards;
	// The process is ending: no file opens for writing any more.
	bool ending = false;
};

Writers &writers()
{
	static Writers *w = new Writers();
	return *w;
}

bool addWriter(const std::shared_ptr<File::Guard> &g)
{
	static std::once_flag hooked;
	std::lock_guard<std::mutex> lock(writers().mutex);
	if (writers().ending)
		return false;
	writers().guards.insert(g);
	// A game that ends with os.exit never closes its Lua state: what it wrote to a file it
	// did not close must still be saved, as it is when the state closes.
	std::call_once(hooked, [] { std::atexit(finishWritesAtExit); });
	return true;
}

void removeWriter(const std::shared_ptr<File::Guard> &g)
{
	std::lock_guard<std::mutex> lock(writers().mutex);
	writers().guards.erase(g);
}

} // anonymous namespace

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

void finishPendingWrites()
{
	std::vector<std::shared_ptr<File::Guard>> list;
	{
		std::lock_guard<std::mutex> lock(writers().mutex);
		list.assign(writers().guards.begin(), writers().guards.end());
	}
	// Each under its own lock, so that no other thread is inside an operation on it.
	for (const std::shared_ptr<File::Guard> &g : list)
	{
		std::lock_guard<std::recursive_mutex> lock(g->mutex);
		if (g->file != nullptr)
			g->file->close();
	}
}

void finishWritesAtExit()
{
	{
		std::lock_guard<std::mutex> lock(writers().mutex);
		writers().ending = true;
	}
	finishPendingWrites();
}

File::File(const std::string &filename)
	: filename(filename)
	, file(nullptr)
	, generation(0)
	, mode(CLOSED)
	, guard(std::make_shared<Guard>())
	, descriptor(-1)
	, failed(false)
	, created(false)
	, appended(false)
{
	guard->file = this;
}

File::~File()
{
	std::lock_guard<std::recursive_mutex> hold(guard->mutex);
	// Closing puts a replacement in place, so a file the game dropped unclosed keeps what
	// was written to it. PhysicsFS keeps a handle whose close it refused until it shuts
	// down; the new file is given up.
	if (live() != nullptr && !close() && file != nullptr)
		forget();
	guard->file = nullptr;
}

std::unique_lock<std::recursive_mutex> File::lock()
{
	return std::unique_lock<std::recursive_mutex>(guard->mutex);
}

PHYSFS_File *File::live()
{
	if (file != nullptr && !isCurrentGeneration(generation))
	{
		file = nullptr;
		mode = CLOSED;
		forget();
	}
	return file;
}

void File::forget()
{
	if (!replacement.empty())
		unlink(replacement.c_str());
	if (descriptor >= 0)
	{
		removeWriter(guard);
		::close(descriptor);
	}
	descriptor = -1;
	replacement.clear();
	target.clear();
	failed = created = appended = false;
}

bool File::openReplacement()
{
	std::string native, dir;
	if (!nativeWriteName(filename, native, dir))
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
		name = joinName(dir, REPLACEMENT_PREFIX + std::to_string((long) getpid()) + "-"
			+ std::to_string(++replacementSerial));
		path = writeDir + "/" + name;
		fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
		if (fd < 0 && errno != EEXIST)
			return false;
	}
	if (fd < 0)
		return false;
	if (flock(fd, LOCK_EX | LOCK_NB) == 0)
		file = PHYSFS_openWrite(name.c_str());
	if (file != nullptr && (!isFileAt(fd, path) || !addWriter(guard)))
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

bool File::openAppend()
{
	std::string native, dir;
	if (!nativeWriteName(filename, native, dir))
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
	if (!addWriter(guard))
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

bool File::open(Mode mode)
{
	std::unique_lock<std::recursive_mutex> hold = lock();
	if (mode == CLOSED)
		return true;

	bool running = PHYSFS_isInit() != 0;

	if (mode == READ && (!running || isReplacementName(filename.c_str()) || !PHYSFS_exists(filename.c_str())))
		throw Exception("Could not open file %s. Does not exist.", filename.c_str());

	// Held until the file is open: another thread may be setting the write directory up.
	std::unique_lock<std::recursive_mutex> writing;
	if (mode == WRITE || mode == APPEND)
		writing = lockWriteDirectory();

	if ((mode == WRITE || mode == APPEND) && (!running || PHYSFS_getWriteDir() == nullptr))
	{
		if (!hack_setupWriteDirectory())
			throw Exception("Could not set write directory.");
	}

	if (live() != nullptr)
		return false;

	if (mode != READ && mode != WRITE && mode != APPEND)
		return false;

	this->mode = mode;
	if (mode != READ && isReplacementName(filename.c_str()))
		return false;
	switch (mode)
	{
	case WRITE:
		openReplacement();
		break;
	case APPEND:
		openAppend();
		break;
	default:
		if (isReadable(filename.c_str()))
			file = PHYSFS_openRead(filename.c_str());
		break;
	}
	generation = currentGeneration();
	return file != nullptr;
}

bool File::close()
{
	std::unique_lock<std::recursive_mutex> hold = lock();
	// A close that PhysicsFS refuses changes nothing: a replacement is not put in place.
	if (live() == nullptr || PHYSFS_close(file) == 0)
		return false;
	file = nullptr;
	mode = CLOSED;
	// A failed write leaves the file as it was before that write: not what the game asked.
	bool closed = !failed;
	if (!replacement.empty())
		closed = finishReplacement();
	else if (created && failed && !appended)
		// A failed append to a new name leaves no file behind.
		unlinkIfAt(descriptor, target);
	forget();
	return closed;
}

int File::getSize()
{
	std::unique_lock<std::recursive_mutex> hold = lock();
	if (live() != nullptr)
		return toInt(PHYSFS_fileLength(file));

	if (!open(READ))
		return -1;
	int size = toInt(PHYSFS_fileLength(file));
	close();
	return size;
}

int File::read(void *dst, int size)
{
	std::unique_lock<std::recursive_mutex> hold = lock();
	if (size < -1)
		return -1;

	CloseIfOpened guard = {this, false};
	if (live() == nullptr)
	{
		if (!open(READ))
			return -1;
		guard.opened = true;
	}

	int length = toInt(PHYSFS_fileLength(file));
	if (size == -1)
		size = length;
	int count = length < size ? length : size;
	if (count < 0)
		return -1;

	// Even for no bytes: PhysicsFS refuses a handle open for writing, and a line iterator
	// on an empty file open for writing must fail as on any other such file.
	return toInt(PHYSFS_readBytes(file, dst, (PHYSFS_uint64) count));
}

FileData *File::read(int size)
{
	std::unique_lock<std::recursive_mutex> hold = lock();
	if (size < -1)
		return nullptr;

	CloseIfOpened guard = {this, false};
	if (live() == nullptr)
	{
		if (!open(READ))
			return nullptr;
		guard.opened = true;
	}

	int length = toInt(PHYSFS_fileLength(file));
	if (length < 0)
		return nullptr;
	if (size == -1 || size > length)
		size = length;

	FileData *data = new FileData(size, filename);
	int count = read(data->getData(), size);
	if (count < 0)
	{
		data->release();
		return nullptr;
	}
	if (count < size)
	{
		// Fewer bytes were left after the position than asked for: hand out exactly those.
		FileData *exact = nullptr;
		try
		{
			exact = new FileData(count, filename);
		}
		catch (...)
		{
			data->release();
			throw;
		}
		memcpy(exact->getData(), data->getData(), (size_t) count);
		data->release();
		data = exact;
	}
	return data;
}

bool File::write(const void *data, int size)
{
	std::unique_lock<std::recursive_mutex> hold = lock();
	if (live() == nullptr)
		throw Exception("Could not write to file. File not open.");
	if (size < 0)
		return false;
	// Once a write failed, nothing more of this file can be saved: a later chunk would
	// leave a piece missing before it.
	if (failed)
		return false;
	if (size == 0)
		return true;
	if (!replacement.empty())
	{
		if (PHYSFS_writeBytes(file, data, (PHYSFS_uint64) size) == size)
			return true;
		failed = true;
		// Nothing of the new file will be kept: the disk gets its space back at once.
		int r = ftruncate(descriptor, 0);
		(void) r;
		return false;
	}
	if (mode == APPEND && descriptor >= 0)
		return appendWrite(data, size);
	return PHYSFS_writeBytes(file, data, (PHYSFS_uint64) size) == size;
}

bool File::write(const Data *data, int size)
{
	int available = data->getSize();
	if (size == -1 || size > available)
		size = available;
	return write(data->getData(), size);
}

bool File::eof()
{
	std::unique_lock<std::recursive_mutex> hold = lock();
	return live() == nullptr || PHYSFS_eof(file) != 0;
}

int File::tell()
{
	std::unique_lock<std::recursive_mutex> hold = lock();
	if (live() == nullptr)
		return -1;
	return toInt(PHYSFS_tell(file));
}

bool File::seek(int pos)
{
	std::unique_lock<std::recursive_mutex> hold = lock();
	if (live() == nullptr || pos < 0)
		return false;
	return PHYSFS_seek(file, (PHYSFS_uint64) pos) != 0;
}

File::Mode File::getMode()
{
	std::unique_lock<std::recursive_mutex> hold = lock();
	live();
	return mode;
}

std::string File::getFilename() const
{
	return filename;
}

std::string File::getExtension() const
{
	return FileData::extensionOf(filename);
}

} // physfs
} // filesystem
} // vemo
