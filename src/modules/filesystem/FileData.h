#ifndef VEMO_FILESYSTEM_FILE_DATA_H
#define VEMO_FILESYSTEM_FILE_DATA_H

#include "core/Data.h"

#include <string>

namespace vemo
{
namespace filesystem
{

// A copy of a file's bytes, with the file's name and extension. Whoever makes one fills
// its bytes.
class FileData : public Data
{
public:
	FileData(int size, const std::string &filename);
	virtual ~FileData();

	void *getData() const override { return data; }
	int getSize() const override { return size; }

	const std::string &getFilename() const { return filename; }
	const std::string &getExtension() const { return extension; }

	// The text after the last '.' of a name, empty when there is none.
	static std::string extensionOf(const std::string &name);

private:
	char *data;
	int size;
	std::string filename;
	std::string extension;
};

} // filesystem
} // vemo

#endif
