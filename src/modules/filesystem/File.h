#ifndef VEMO_FILESYSTEM_FILE_H
#define VEMO_FILESYSTEM_FILE_H

#include "core/Data.h"
#include "core/StringMap.h"

#include <mutex>
#include <string>

namespace vemo
{
namespace filesystem
{

class FileData;

// A handle on one file of the virtual filesystem. Sizes and positions are signed 32-bit:
// files of 2 GiB or more are out of reach.
class File : public Object
{
public:
	enum Mode
	{
		CLOSED = 0,
		READ,
		WRITE,
		APPEND,
		MODE_MAX_ENUM
	};

	virtual ~File() {}

	virtual bool open(Mode mode) = 0;
	virtual bool close() = 0;
	virtual int getSize() = 0;
	// -1 reads the whole file. The caller owns the result; null when nothing could be read.
	virtual FileData *read(int size) = 0;
	// Bytes read into dst, -1 on a failed read.
	virtual int read(void *dst, int size) = 0;
	virtual bool write(const void *data, int size) = 0;
	// -1 writes the whole Data.
	virtual bool write(const Data *data, int size) = 0;
	virtual bool eof() = 0;
	virtual int tell() = 0;
	virtual bool seek(int pos) = 0;
	virtual Mode getMode() = 0;
	virtual std::string getFilename() const = 0;
	virtual std::string getExtension() const = 0;
	// Every operation holds it, so a File can be used from several threads; a caller that
	// needs several operations to see the file unchanged holds it across them.
	virtual std::unique_lock<std::recursive_mutex> lock() = 0;

	static bool getConstant(const char *name, Mode &out);
	static bool getConstant(Mode mode, const char *&out);

	typedef StringMap<Mode, MODE_MAX_ENUM> ModeMap;
	static const ModeMap::Entry modeEntries[];
	static const ModeMap modes;
};

} // filesystem
} // vemo

#endif
