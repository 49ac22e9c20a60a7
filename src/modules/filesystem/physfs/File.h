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

	// "w" writes a new file next to the old one and puts it in the old one's place only
	// when every write and the close succeeded, so a failed save keeps the previous one.
	bool openReplacement();
	bool openAppend();
	// Puts the new file in place, or removes it when a write failed or it cannot be put
	// there; the handle is already closed. True when the new file is in place.
	bool finishReplacement();
	// An append that failed part-way is taken back, so the file is as it was before it.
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

// Whether the last part of name is that of a new file being written in place of another
// (or left by a game killed while writing it): such a file never shows to the game.
bool isReplacementName(const char *name);

// Removes, from the folder and the folders under it, the new files that games ended before
// they were put in place; never one that a running game may still be writing.
void removeAbandonedReplacements(const std::string &folder);

// Closes every file open for writing, as closing each would (a replacement is put in
// place); run before PhysicsFS shuts down, which would close them without that.
void finishPendingWrites();

// The same at the end of the process, after which no file opens for writing any more:
// whatever opened then could not be saved.
void finishWritesAtExit();

} // physfs
} // filesystem
} // vemo

#endif
