#include "File.h"
#include "Filesystem.h"

#include "core/Exception.h"
#include "filesystem/FileData.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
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
// without a write directory or where PhysicsFS refuses the name.
bool nativeWriteName(const std::string &name, std::string &native, std::string &dir)
{
	std::string base;
	const char *writeDir = PHYSFS_getWriteDir();
	if (writeDir == nullptr || !writeName(name, dir, base))
		return false;
	native = std::string(writeDir) + "/" + joinName(dir, base);
	return true;
}

// The undoing of a failed write is best effort: its own failure leaves nothing worse.
void truncateTo(const std::string &path, PHYSFS_sint64 length)
{
	int r = truncate(path.c_str(), (off_t) length);
	(void) r;
}

std::atomic<unsigned> replacementSerial(0);

// Replacements still open. Built before the exit hook is set, so that they outlive it.
std::recursive_mutex &pendingMutex()
{
	static std::recursive_mutex m;
	return m;
}

std::set<File *> &pendingFiles()
{
	static std::set<File *> files;
	return files;
}

void addPending(File *f)
{
	static std::once_flag hooked;
	std::lock_guard<std::recursive_mutex> lock(pendingMutex());
	pendingFiles().insert(f);
	// A game that ends with os.exit never closes its Lua state: what it wrote to a file it
	// did not close must still be saved, as it is when the state closes.
	std::call_once(hooked, [] { std::atexit(finishPendingReplacements); });
}

void removePending(File *f)
{
	std::lock_guard<std::recursive_mutex> lock(pendingMutex());
	pendingFiles().erase(f);
}

} // anonymous namespace

void finishPendingReplacements()
{
	std::lock_guard<std::recursive_mutex> lock(pendingMutex());
	std::vector<File *> files(pendingFiles().begin(), pendingFiles().end());
	for (File *f : files)
		f->close();
}

File::File(const std::string &filename)
	: filename(filename)
	, file(nullptr)
	, generation(0)
	, mode(CLOSED)
	, failed(false)
	, created(false)
	, appended(false)
{
}

File::~File()
{
	// Closing puts a replacement in place, so a file the game dropped unclosed keeps what
	// was written to it.
	if (live() != nullptr && !close() && !replacement.empty())
	{
		// PhysicsFS keeps the handle until it shuts down; the new file is given up.
		removePending(this);
		unlink(replacement.c_str());
	}
}

PHYSFS_File *File::live()
{
	if (file != nullptr && !isCurrentGeneration(generation))
	{
		file = nullptr;
		mode = CLOSED;
		if (!replacement.empty())
		{
			removePending(this);
			unlink(replacement.c_str());
			replacement.clear();
		}
		target.clear();
		failed = created = appended = false;
	}
	return file;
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
	// PhysicsFS checks the folder part of the name as for the file itself.
	std::string name = joinName(dir, ".vemo-save-" + std::to_string((long) getpid()) + "-"
		+ std::to_string(++replacementSerial));
	file = PHYSFS_openWrite(name.c_str());
	if (file == nullptr)
		return false;
	target = native;
	replacement = std::string(PHYSFS_getWriteDir()) + "/" + name;
	failed = false;
	addPending(this);
	return true;
}

bool File::finishReplacement()
{
	removePending(this);
	bool placed = false;
	if (!failed)
	{
		struct stat st;
		if (lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
			chmod(replacement.c_str(), st.st_mode & 0777);
		placed = rename(replacement.c_str(), target.c_str()) == 0;
	}
	if (!placed)
		unlink(replacement.c_str());
	replacement.clear();
	// A failed write was reported by that write; the close itself went well.
	return placed || failed;
}

bool File::appendWrite(const void *data, int size)
{
	PHYSFS_sint64 length = PHYSFS_fileLength(file);
	PHYSFS_sint64 at = PHYSFS_tell(file);
	if (length < 0 || at < 0)
		return PHYSFS_writeBytes(file, data, (PHYSFS_uint64) size) == size;

	// After a seek back, a write overwrites bytes of the file: keep them to put them back.
	std::vector<char> kept;
	if (at < length)
	{
		kept.resize((size_t) std::min<PHYSFS_sint64>(length - at, size));
		int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
		if (fd < 0 || pread(fd, kept.data(), kept.size(), (off_t) at) != (ssize_t) kept.size())
			kept.clear();
		if (fd >= 0)
			::close(fd);
	}

	if (PHYSFS_writeBytes(file, data, (PHYSFS_uint64) size) == size)
	{
		appended = true;
		return true;
	}

	if (!kept.empty())
	{
		int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
		if (fd >= 0)
		{
			ssize_t r = pwrite(fd, kept.data(), kept.size(), (off_t) at);
			(void) r;
			::close(fd);
		}
	}
	truncateTo(target, length);
	PHYSFS_seek(file, (PHYSFS_uint64) at);
	failed = true;
	return false;
}

bool File::open(Mode mode)
{
	if (mode == CLOSED)
		return true;

	bool running = PHYSFS_isInit() != 0;

	if (mode == READ && (!running || !PHYSFS_exists(filename.c_str())))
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
	switch (mode)
	{
	case WRITE:
		openReplacement();
		break;
	case APPEND:
	{
		std::string native, dir;
		struct stat st;
		bool existed = nativeWriteName(filename, native, dir) && lstat(native.c_str(), &st) == 0;
		file = PHYSFS_openAppend(filename.c_str());
		if (file != nullptr)
		{
			target = native;
			created = !existed;
			appended = false;
			failed = false;
		}
		break;
	}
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
	// A close that PhysicsFS refuses changes nothing: a replacement is not put in place.
	if (live() == nullptr || PHYSFS_close(file) == 0)
		return false;
	file = nullptr;
	mode = CLOSED;
	bool closed = true;
	if (!replacement.empty())
		closed = finishReplacement();
	else if (created && failed && !appended)
		// A failed append to a new name leaves no file behind.
		unlink(target.c_str());
	target.clear();
	failed = created = appended = false;
	return closed;
}

int File::getSize()
{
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
	if (live() == nullptr)
		throw Exception("Could not write to file. File not open.");
	if (size < 0)
		return false;
	if (!replacement.empty())
	{
		// Once a write failed, nothing more of this file can be saved.
		if (failed)
			return false;
		if (size == 0 || PHYSFS_writeBytes(file, data, (PHYSFS_uint64) size) == size)
			return true;
		failed = true;
		// Nothing of the new file will be kept: the disk gets its space back at once.
		truncateTo(replacement, 0);
		return false;
	}
	if (size == 0)
		return true;
	if (mode == APPEND && !target.empty())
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
	return live() == nullptr || PHYSFS_eof(file) != 0;
}

int File::tell()
{
	if (live() == nullptr)
		return -1;
	return toInt(PHYSFS_tell(file));
}

bool File::seek(int pos)
{
	if (live() == nullptr || pos < 0)
		return false;
	return PHYSFS_seek(file, (PHYSFS_uint64) pos) != 0;
}

File::Mode File::getMode()
{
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
