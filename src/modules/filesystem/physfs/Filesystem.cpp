#include "Filesystem.h"
#include "File.h"

#include "core/Exception.h"
#include "core/runtime.h"

#include <physfs.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>

namespace vemo
{
namespace filesystem
{
namespace physfs
{

Filesystem *instance = nullptr;

namespace
{

// Counts PhysicsFS sessions (every init and every shutdown), so that a handle from an
// earlier session is recognised as dead.
std::atomic<unsigned> generation(1);

const char *lastError()
{
	const char *e = PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
	return e != nullptr ? e : "";
}

const char *userDir()
{
	// The home directory is where saves have always lived; the newer per-application
	// directory would move them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
	return PHYSFS_getUserDir();
#pragma GCC diagnostic pop
}

// Releases an object on leaving a scope.
struct Releaser
{
	Object *object;
	~Releaser()
	{
		if (object != nullptr)
			object->release();
	}
};

int clampInt(lua_Integer v)
{
	if (v > INT_MAX)
		return INT_MAX;
	if (v < INT_MIN)
		return INT_MIN;
	return (int) v;
}

// PhysicsFS opens whatever it is asked to mount to see whether it is an archive: that open
// blocks for ever on a named pipe, and a device reads as endless or changing bytes.
bool isFileOrDirectory(const char *path)
{
	struct stat st;
	return stat(path, &st) == 0 && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode));
}

// Makes each missing folder of relative under home. Another copy of the game may be making
// the same folders at the same moment: a folder that is there by then is as good. As for
// PhysicsFS, a symbolic link on the way is no folder.
bool makeFolders(const std::string &home, const std::string &relative)
{
	std::string path = home;
	size_t i = 0;
	while (i < relative.size())
	{
		size_t j = relative.find('/', i);
		if (j == std::string::npos)
			j = relative.size();
		if (j > i)
		{
			path += "/" + relative.substr(i, j - i);
			struct stat st;
			if (::mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST)
				return false;
			if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
				return false;
		}
		i = j + 1;
	}
	return true;
}

} // anonymous namespace

unsigned currentGeneration()
{
	return generation.load();
}

bool isCurrentGeneration(unsigned g)
{
	return g == generation.load() && PHYSFS_isInit() != 0;
}

bool hack_setupWriteDirectory()
{
	Filesystem *fs = instance;
	return fs != nullptr && fs->setupWriteDirectory();
}

std::unique_lock<std::recursive_mutex> lockWriteDirectory()
{
	Filesystem *fs = instance;
	if (fs == nullptr)
		return std::unique_lock<std::recursive_mutex>();
	return fs->lockWrites();
}

Filesystem::Filesystem()
	: initialised(false)
	, workingDirectoryRead(false)
{
}

Filesystem::~Filesystem()
{
	luax_forgetinstance(instance, this);
	if (initialised)
	{
		initialised = false;
		finishPendingWrites();
		++generation;
		PHYSFS_deinit();
	}
}

std::unique_lock<std::recursive_mutex> Filesystem::lockWrites()
{
	return std::unique_lock<std::recursive_mutex>(mutex);
}

bool Filesystem::ready() const
{
	return initialised && PHYSFS_isInit() != 0;
}

bool Filesystem::init(const char *argv0)
{
	std::lock_guard<std::recursive_mutex> lock(mutex);
	if (!PHYSFS_init(argv0))
		throw Exception("%s", lastError());
	initialised = true;
	++generation;
	return true;
}

bool Filesystem::isSafeIdentity(const char *id)
{
	if (strchr(id, '\\') != nullptr || strchr(id, ':') != nullptr)
		return false;
	// No "." or ".." component: the save path would then climb out of .vemo.
	const char *p = id;
	while (true)
	{
		const char *end = strchr(p, '/');
		size_t n = end != nullptr ? (size_t) (end - p) : strlen(p);
		if ((n == 1 && p[0] == '.') || (n == 2 && p[0] == '.' && p[1] == '.'))
			return false;
		if (end == nullptr)
			return true;
		p = end + 1;
	}
}

bool Filesystem::setIdentity(const char *id)
{
	std::lock_guard<std::recursive_mutex> lock(mutex);
	if (!ready() || !isSafeIdentity(id))
		return false;

	identity = id;
	// An identity of slashes only (or none) names .vemo itself, which holds every game's
	// saves and is no game's own: the game is then left without a save directory.
	if (identity.find_first_not_of('/') == std::string::npos)
	{
		relativeSavePath.clear();
		fullSavePath.clear();
		return true;
	}
	relativeSavePath = std::string(".vemo/") + identity;
	fullSavePath = std::string(userDir()) + "/" + relativeSavePath;

	// Nothing is mounted while the directory does not exist yet; the first write creates
	// and mounts it.
	if (isFileOrDirectory(fullSavePath.c_str()))
	{
		removeAbandonedReplacements(fullSavePath);
		PHYSFS_mount(fullSavePath.c_str(), nullptr, 0);
	}
	return true;
}

bool Filesystem::setSource(const char *src)
{
	std::lock_guard<std::recursive_mutex> lock(mutex);
	if (!ready() || !source.empty())
		return false;
	if (!isFileOrDirectory(src) || !PHYSFS_mount(src, nullptr, 1))
		return false;
	source = src;
	return true;
}

bool Filesystem::setupWriteDirectory()
{
	std::lock_guard<std::recursive_mutex> lock(mutex);
	if (!ready())
		return false;
	// An identity of slashes only names .vemo itself, which no game owns.
	if (identity.find_first_not_of('/') == std::string::npos || fullSavePath.empty()
		|| relativeSavePath.empty())
		return false;

	// Made here rather than through PhysicsFS, which fails when another copy of the game
	// makes a folder of the path between its look and its making; and the home directory
	// is never the write directory, not even for a moment.
	if (makeFolders(userDir(), relativeSavePath) && PHYSFS_setWriteDir(fullSavePath.c_str())
		&& PHYSFS_mount(fullSavePath.c_str(), nullptr, 0))
	{
		removeAbandonedReplacements(fullSavePath);
		return true;
	}

	// Never leave the home directory itself writable.
	PHYSFS_setWriteDir(nullptr);
	return false;
}

std::string Filesystem::getSaveDirectory()
{
	std::lock_guard<std::recursive_mutex> lock(mutex);
	return fullSavePath;
}

std::string Filesystem::getWorkingDirectory()
{
	std::lock_guard<std::recursive_mutex> lock(mutex);
	if (!workingDirectoryRead)
	{
		workingDirectoryRead = true;
		char buffer[4096];
		if (getcwd(buffer, sizeof(buffer)) != nullptr)
			workingDirectory = buffer;
	}
	return workingDirectory;
}

const char *Filesystem::getUserDirectory()
{
	if (!ready())
		return nullptr;
	return userDir();
}

const char *Filesystem::getAppdataDirectory()
{
	return getUserDirectory();
}

bool Filesystem::exists(const char *name)
{
	return ready() && !isReplacementName(name) && PHYSFS_exists(name) != 0;
}

bool Filesystem::isDirectory(const char *name)
{
	if (!ready() || isReplacementName(name))
		return false;
	PHYSFS_Stat st;
	return PHYSFS_stat(name, &st) != 0 && st.filetype == PHYSFS_FILETYPE_DIRECTORY;
}

bool Filesystem::isFile(const char *name)
{
	return exists(name) && !isDirectory(name);
}

bool Filesystem::mkdir(const char *name)
{
	std::lock_guard<std::recursive_mutex> lock(mutex);
	// A folder of that name would never show.
	if (!ready() || isReplacementName(name))
		return false;
	if (PHYSFS_getWriteDir() == nullptr && !setupWriteDirectory())
		return false;
	return PHYSFS_mkdir(name) != 0;
}

bool Filesystem::remove(const char *name)
{
	std::lock_guard<std::recursive_mutex> lock(mutex);
	if (!ready())
		return false;
	// A name of slashes only (or none) is the save directory itself: deleting it would
	// leave a write directory that no longer exists, so every later write would fail.
	if (name[strspn(name, "/")] == '\0')
		return false;
	// A new file still being written is not the game's to remove.
	if (isReplacementName(name))
		return false;
	if (PHYSFS_getWriteDir() == nullptr && !setupWriteDirectory())
		return false;
	return PHYSFS_delete(name) != 0;
}

filesystem::File *Filesystem::newFile(const char *name)
{
	return new physfs::File(name);
}

FileData *Filesystem::newFileData(const void *data, int size, const char *filename)
{
	FileData *fd = new FileData(size, filename);
	if (size > 0)
		memcpy(fd->getData(), data, (size_t) size);
	return fd;
}

int Filesystem::read(lua_State *L)
{
	if (!lua_isstring(L, 1))
		return luaL_error(L, "Expected filename.");
	const char *name = lua_tostring(L, 1);
	bool sized = !lua_isnoneornil(L, 2);
	int size = sized ? clampInt(luaL_checkinteger(L, 2)) : 0;

	FileData *data = nullptr;
	luax_catchexcept(L, [&]() {
		filesystem::File *f = newFile(name);
		Releaser r = {f};
		if (!sized)
			size = f->getSize();
		data = f->read(size);
	});
	if (data == nullptr)
		return luaL_error(L, "File could not be read.");

	lua_pushlstring(L, (const char *) data->getData(), (size_t) data->getSize());
	lua_pushinteger(L, data->getSize());
	data->release();
	return 2;
}

int Filesystem::write(lua_State *L)
{
	if (lua_isnoneornil(L, 2))
		return luaL_error(L, "Second argument needed.");
	if (!lua_isstring(L, 1))
		return luaL_error(L, "Expected filename.");
	const char *name = lua_tostring(L, 1);

	const char *bytes = nullptr;
	size_t length = 0;
	if (lua_isstring(L, 2))
		bytes = lua_tolstring(L, 2, &length);
	else if (luax_istype(L, 2, DATA_T))
	{
		Data *d = luax_totype<Data>(L, 2, "Data", DATA_T);
		bytes = (const char *) d->getData();
		length = (size_t) d->getSize();
	}
	else
		return luaL_error(L, "Expected string or data for argument #2.");

	// Everything is checked before the file is opened: opening for writing empties it.
	lua_Integer size = luaL_optinteger(L, 3, (lua_Integer) length);
	lua_Integer mode = luaL_optinteger(L, 4, filesystem::File::WRITE);
	if (size < 0)
		return luaL_error(L, "Data could not be written.");
	if ((size_t) size > length)
		size = (lua_Integer) length;
	if (size > INT_MAX)
		return luaL_error(L, "Data could not be written.");

	bool opened = false, written = false;
	luax_catchexcept(L, [&]() {
		if (mode < 0 || mode >= filesystem::File::MODE_MAX_ENUM)
			return;
		filesystem::File *f = newFile(name);
		Releaser r = {f};
		if (!f->open((filesystem::File::Mode) mode))
			return;
		opened = true;
		written = f->write(bytes, (int) size);
		// The data is in place only once the file is closed.
		written = f->close() && written;
	});
	if (!opened)
		return luaL_error(L, "Could not open file.");
	if (!written)
		return luaL_error(L, "Data could not be written.");
	lua_pushboolean(L, 1);
	return 1;
}

int Filesystem::enumerate(lua_State *L)
{
	if (lua_gettop(L) != 1)
		return luaL_error(L, "Function requires a single parameter.");
	if (lua_type(L, 1) != LUA_TSTRING)
		return luaL_error(L, "Function requires parameter of type string.");

	lua_newtable(L);
	if (!ready())
		return 1;
	char **names = PHYSFS_enumerateFiles(lua_tostring(L, 1));
	if (names == nullptr)
		return 1;
	int i = 1;
	for (char **n = names; *n != nullptr; n++)
	{
		if (isReplacementName(*n))
			continue;
		lua_pushstring(L, *n);
		lua_rawseti(L, -2, i++);
	}
	PHYSFS_freeList(names);
	return 1;
}

int Filesystem::load(lua_State *L)
{
	luax_assert_argc(L, 1, 1);
	if (!lua_isstring(L, 1))
		return luaL_error(L, "The argument must be a string.");
	const char *name = lua_tostring(L, 1);
	if (!exists(name))
		return luaL_error(L, "File %s does not exist.", name);

	FileData *data = nullptr;
	luax_catchexcept(L, [&]() {
		filesystem::File *f = newFile(name);
		Releaser r = {f};
		data = f->read(-1);
	});
	if (data == nullptr)
		return luaL_error(L, "File could not be read.");

	int status = luaL_loadbuffer(L, (const char *) data->getData(), (size_t) data->getSize(), name);
	data->release();

	switch (status)
	{
	case LUA_ERRSYNTAX:
		return luaL_error(L, "Syntax error: %s\n", lua_tostring(L, -1));
	case LUA_ERRMEM:
		return luaL_error(L, "Memory allocation error: %s\n", lua_tostring(L, -1));
	default:
		return 1;
	}
}

int Filesystem::lines(lua_State *L)
{
	if (!lua_isstring(L, 1))
		return luaL_error(L, "Expected filename.");
	const char *name = lua_tostring(L, 1);

	filesystem::File *f = nullptr;
	bool opened = false;
	luax_catchexcept(L, [&]() {
		filesystem::File *file = newFile(name);
		Releaser r = {file};
		opened = file->open(filesystem::File::READ);
		r.object = nullptr;
		f = file;
	});
	if (!opened)
	{
		f->release();
		return luaL_error(L, "Could not open file %s.\n", name);
	}

	// The iterator owns the file: it closes it at the end, and a loop left early leaves
	// it to the collector, which closes it then.
	luax_newtype(L, "File", FILESYSTEM_FILE_T, f, true);
	lua_pushboolean(L, 1);
	if (!f->seek(0))
		return luaL_error(L, "File does not appear to be open.\n");
	lua_pushcclosure(L, lines_i, 2);
	return 1;
}

int Filesystem::lines_i(lua_State *L)
{
	if (lua_isnil(L, lua_upvalueindex(1)))
		return 0;
	filesystem::File *file = luax_checktype<filesystem::File>(L, lua_upvalueindex(1), "File", FILESYSTEM_FILE_T);
	bool owner = lua_toboolean(L, lua_upvalueindex(2)) != 0;
	const int chunkSize = owner ? 8 : 1024;

	enum
	{
		LINE,
		END,
		READLINE_FAILED,
		READ_ERROR
	} outcome = END;
	std::string line;

	luax_catchexcept(L, [&]() {
		// One line is one operation on the file: no other thread reads or moves it between.
		std::unique_lock<std::recursive_mutex> hold = file->lock();
		char chunk[1024];
		int start = file->tell();
		int total = 0, found = -1;
		while (!file->eof())
		{
			int pos = file->tell();
			int n = file->read(chunk, chunkSize);
			if (n < 0)
			{
				outcome = READLINE_FAILED;
				return;
			}
			if (n == 0)
				break;
			total += n;
			const char *nl = (const char *) memchr(chunk, '\n', (size_t) n);
			if (nl != nullptr)
			{
				found = pos + (int) (nl - chunk);
				break;
			}
		}
		if (found < 0 && file->eof() && total > 0)
			found = start + total;
		if (found < 0)
			return;

		int len = found - start;
		outcome = READ_ERROR;
		if (len < 0)
			return;
		line.resize((size_t) len);
		file->seek(start);
		if (file->read(&line[0], len) != len)
		{
			// The error that follows leaves this frame without its destructors.
			std::string().swap(line);
			return;
		}
		outcome = LINE;
		if (!file->eof())
			file->seek(found + 1);
	});

	if (outcome == READLINE_FAILED)
		return luaL_error(L, "Readline failed!");
	if (outcome == READ_ERROR)
		return luaL_error(L, "Read error.");

	if (outcome == END)
	{
		if (owner)
		{
			file->close();
			// Letting go of the proxy lets the collector release the file.
			lua_pushnil(L);
			lua_replace(L, lua_upvalueindex(1));
		}
		return 0;
	}

	size_t len = line.size();
	if (len > 0 && line[len - 1] == '\r')
		len--;
	lua_pushlstring(L, line.data(), len);
	return 1;
}

int loader(lua_State *L)
{
	size_t length = 0;
	const char *name = lua_tolstring(L, -1, &length);
	if (name == nullptr)
		return 0;

	bool suffixed = length > 4 && memcmp(name + length - 4, ".lua", 4) == 0;
	size_t total = suffixed ? length : length + 4;

	luaL_Buffer b;
	luaL_buffinit(L, &b);
	for (size_t i = 0; i < length; i++)
		luaL_addchar(&b, (name[i] == '.' && i < total - 4) ? '/' : name[i]);
	if (!suffixed)
		luaL_addlstring(&b, ".lua", 4);
	luaL_pushresult(&b);

	const char *path = lua_tostring(L, -1);
	Filesystem *fs = instance;
	if (fs == nullptr || !fs->exists(path))
	{
		lua_pushfstring(L, "\n\tno file \"%s\" in VEMO game directories.\n", path);
		return 1;
	}

	lua_replace(L, 1);
	lua_settop(L, 1);
	return fs->load(L);
}

} // physfs
} // filesystem
} // vemo
