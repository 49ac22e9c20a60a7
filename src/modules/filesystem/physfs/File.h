#ifndef VEMO_FILESYSTEM_PHYSFS_FILE_H
#define VEMO_FILESYSTEM_PHYSFS_FILE_H

#include "filesystem/File.h"

#include <physfs.h>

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

private:
	// The handle when it is still one of the running PhysicsFS's; a handle that outlived
	// a shutdown of the library is forgotten, never used.
	PHYSFS_File *live();

	// "w" writes a new file next to the old one and puts it in the old one's place only
	// when every write and the close succeeded, so a failed save keeps the previous one.
	bool openReplacement();
	// Puts the new file in place, or removes it when a write failed or it cannot be put
	// there; the handle is already closed.
	bool finishReplacement();
	// An append that failed part-way is taken back, so the file is as it was before it.
	bool appendWrite(const void *data, int size);

	std::string filename;
	PHYSFS_File *file;
	unsigned generation;
	Mode mode;

	// Native paths, while open for writing: the file itself, and the new file that is
	// to replace it ("w" only; empty for "a").
	std::string target;
	std::string replacement;
	// A write failed: the replacement is abandoned at the close.
	bool failed;
	// "a" made the file, and nothing has been added to it yet.
	bool created;
	bool appended;
};

// Finishes every replacement still open, as closing each file would; run before PhysicsFS
// shuts down (which would close their handles without putting them in place) and at exit.
void finishPendingReplacements();

} // physfs
} // filesystem
} // vemo

#endif
