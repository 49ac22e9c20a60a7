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

	std::string filename;
	PHYSFS_File *file;
	unsigned generation;
	Mode mode;
};

} // physfs
} // filesystem
} // vemo

#endif
