#ifndef VEMO_FILESYSTEM_PHYSFS_FILESYSTEM_H
#define VEMO_FILESYSTEM_PHYSFS_FILESYSTEM_H

#include "core/Module.h"
#include "filesystem/File.h"
#include "filesystem/FileData.h"

extern "C" {
#include <lua.h>
}

#include <mutex>
#include <string>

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

	bool init(const char *argv0);
	bool setIdentity(const char *identity);
	bool setSource(const char *source);
	bool setupWriteDirectory();

	// Copies: another Lua state may replace the strings at any time.
	std::string getSaveDirectory();
	std::string getWorkingDirectory();
	// PhysicsFS's own text; null before init.
	const char *getUserDirectory();
	const char *getAppdataDirectory();

	bool exists(const char *name);
	bool isDirectory(const char *name);
	bool isFile(const char *name);
	bool mkdir(const char *name);
	bool remove(const char *name);

	File *newFile(const char *name);
	FileData *newFileData(const void *data, int size, const char *filename);

	int read(lua_State *L);
	int write(lua_State *L);
	int enumerate(lua_State *L);
	int load(lua_State *L);
	int lines(lua_State *L);
	// The iterator behind both line functions; upvalues: the File, and whether the
	// iterator owns it (closes it at the end, reads in small chunks).
	static int lines_i(lua_State *L);

	// An identity that could name a directory outside .vemo is refused.
	static bool isSafeIdentity(const char *identity);

	// Whoever checks for a write directory and then opens a file in it holds this lock
	// across both, so that another thread cannot set the directory up or clean it between;
	// putting a new file in place holds it too, so that an open for appending in this
	// process sees no rename between its own look at the file and PhysicsFS's.
	std::unique_lock<std::recursive_mutex> lockWrites();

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

// Used by files opened for writing before anything set the write directory up.
bool hack_setupWriteDirectory();

// The instance's lockWrites(); nothing is held when there is no instance.
std::unique_lock<std::recursive_mutex> lockWriteDirectory();

// Whether a handle opened in the given PhysicsFS session is still valid.
unsigned currentGeneration();
bool isCurrentGeneration(unsigned generation);

// The require searcher for game code.
int loader(lua_State *L);

} // physfs
} // filesystem
} // vemo

#endif
