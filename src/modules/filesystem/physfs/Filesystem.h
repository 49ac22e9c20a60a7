#ifndef VEMO_FILESYSTEM_PHYSFS_FILESYSTEM_H
#define VEMO_FILESYSTEM_PHYSFS_FILESYSTEM_H

#include "core/Module.h"
#include "filesystem/File.h"
#include "filesystem/FileData.h"

#include <mutex>
#include <string>
#include <vector>

namespace vemo
{
namespace filesystem
{
namespace physfs
{

class Filesystem : public Module
{
public:
	Filesystem();
	virtual ~Filesystem();

	const char *getName() const override { return "vemo.filesystem.physfs"; }

	// Filesystem.cpp: PhysicsFS started by init and shut down with the instance, and the
	// objects made in it.
	bool init(const char *argv0);
	File *newFile(const char *name);
	FileData *newFileData(const void *data, int size, const char *filename);

	// Whoever checks for a write directory and then opens a file in it holds this lock
	// across both, so that another thread cannot set the directory up or clean it between;
	// putting a new file in place holds it too, so that an open for appending in this
	// process sees no rename between its own look at the file and PhysicsFS's.
	std::unique_lock<std::recursive_mutex> lockWrites();

	// SaveDirectory.cpp: the game's identity, its save folder (the write directory) and
	// the other folders a game can ask for.
	bool setIdentity(const char *identity);
	bool setupWriteDirectory();
	// An identity that could name a directory outside .vemo is refused.
	static bool isSafeIdentity(const char *identity);
	// Copies: another Lua state may replace the strings at any time.
	std::string getSaveDirectory();
	std::string getWorkingDirectory();
	// PhysicsFS's own text; null before init.
	const char *getUserDirectory();
	const char *getAppdataDirectory();
	bool mkdir(const char *name);
	bool remove(const char *name);

	// SearchPath.cpp: the game's source mounted, and what the search path shows.
	bool setSource(const char *source);
	bool exists(const char *name);
	bool isDirectory(const char *name);
	bool isFile(const char *name);
	// The names in a folder of the search path, without the temporary files of saves;
	// none before init.
	std::vector<std::string> enumerate(const char *dir);

private:
	bool ready() const;

	std::string workingDirectory;
	std::string identity;
	std::string relativeSavePath;
	std::string fullSavePath;
	std::string source;
	bool initialised;
	bool workingDirectoryRead;

	std::recursive_mutex mutex;
};

// The single instance, set by the module opener.
extern Filesystem *instance;

// The instance's setupWriteDirectory(), for a file opened for writing before anything set
// the write directory up; false without an instance.
bool setupInstanceWriteDirectory();

// The instance's lockWrites(); nothing is held when there is no instance.
std::unique_lock<std::recursive_mutex> lockWriteDirectory();

// Whether PhysicsFS can mount the path without blocking or reading a device.
bool isMountable(const char *path);

// Whether a handle opened in the given PhysicsFS session is still valid.
unsigned currentGeneration();
bool isCurrentGeneration(unsigned generation);

} // physfs
} // filesystem
} // vemo

#endif
