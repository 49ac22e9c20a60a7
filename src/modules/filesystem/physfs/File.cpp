#include "File.h"
#include "Filesystem.h"
#include "NativePath.h"
#include "PendingWrites.h"
#include "ReplacementNames.h"

#include "core/Exception.h"
#include "filesystem/FileData.h"

#include <unistd.h>

#include <cstring>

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

} // anonymous namespace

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
		removePendingWrite(guard);
		::close(descriptor);
	}
	descriptor = -1;
	replacement.clear();
	target.clear();
	failed = created = appended = false;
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
		if (!setupInstanceWriteDirectory())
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
		return replacementWrite(data, size);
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
