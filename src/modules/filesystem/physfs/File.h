#ifndef VEMO_FILESYSTEM_PHYSFS_FILE_H
#define VEMO_FILESYSTEM_PHYSFS_FILE_H

#include "filesystem/File.h"

#include <physfs.h>

#include <memory>

namespace vemo
{
namespace filesystem
{
namespace physfs
{

class File : public filesystem::File
{
public:
	explicit File(const std::string &filename);
	// Closes a handle still open, so that a file dropped by Lua leaks no descriptor.
	virtual ~File();

	bool open(Mode mode) override;
	bool close() override;
	int getSize() override;
	FileData *read(int size) override;
	int read(void *dst, int size) override;
	bool write(const void *data, int size) override;
	bool write(const Data *data, int size) override;
	bool eof() override;
	int tell() override;
	bool seek(int pos) override;
	Mode getMode() override;
	std::string getFilename() const override;
	std::string getExtension() const override;
	std::unique_lock<std::recursive_mutex> lock() override;

	// The lock of a file and the file itself while it lives: the exit hook reaches a file
	// through it, and finds it gone rather than freed under it.
	struct Guard
	{
		std::recursive_mutex mutex;
		File *file;
	};

private:
	// The handle when it is still one of the running PhysicsFS's; a handle that outlived
	// a shutdown of the library is forgotten, never used.
	PHYSFS_File *live();

	// Replacement.cpp: "w" writes a new file next to the old one and puts it in the old
	// one's place only when every write and the close succeeded, so a failed save keeps
	// the previous one.
	bool openReplacement();
	// A failed write empties the new file, which will not be kept.
	bool replacementWrite(const void *data, int size);
	// Puts the new file in place, or removes it when a write failed or it cannot be put
	// there; the handle is already closed. True when the new file is in place.
	bool finishReplacement();

	// Append.cpp: an append that failed part-way is taken back, so the file is as it was
	// before it.
	bool openAppend();
	bool appendWrite(const void *data, int size);

	// Forgets everything of the handle but the PhysicsFS handle itself.
	void forget();

	std::string filename;
	PHYSFS_File *file;
	unsigned generation;
	Mode mode;
	std::shared_ptr<Guard> guard;

	// While open for writing: the file's native path; for "w", the new file that is to
	// replace it (empty for "a"); and a descriptor of our own on the file the handle writes,
	// which undoes a failed write on that very file and, for "w", holds the lock that tells
	// other copies of the game the new file is still being written.
	std::string target;
	std::string replacement;
	int descriptor;
	// A write failed: nothing more is written, and the close reports the failure.
	bool failed;
	// "a" made the file, and nothing has been added to it yet.
	bool created;
	bool appended;
};

} // physfs
} // filesystem
} // vemo

#endif
