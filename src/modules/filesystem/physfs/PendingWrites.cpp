#include "PendingWrites.h"

#include <cstdlib>
#include <mutex>
#include <set>
#include <vector>

namespace vemo
{
namespace filesystem
{
namespace physfs
{

namespace
{

// Files open for writing, to be finished before PhysicsFS shuts down and at exit. Never
// destroyed: the exit hooks may run after the static objects are gone.
struct OpenForWriting
{
	std::mutex mutex;
	std::set<std::shared_ptr<File::Guard>> guards;
	// The process is ending: no file opens for writing any more.
	bool ending = false;
};

OpenForWriting &openForWriting()
{
	static OpenForWriting *w = new OpenForWriting();
	return *w;
}

} // anonymous namespace

bool addPendingWrite(const std::shared_ptr<File::Guard> &g)
{
	static std::once_flag hooked;
	std::lock_guard<std::mutex> lock(openForWriting().mutex);
	if (openForWriting().ending)
		return false;
	openForWriting().guards.insert(g);
	// A game that ends with os.exit never closes its Lua state: what it wrote to a file it
	// did not close must still be saved, as it is when the state closes.
	std::call_once(hooked, [] { std::atexit(finishWritesAtExit); });
	return true;
}

void removePendingWrite(const std::shared_ptr<File::Guard> &g)
{
	std::lock_guard<std::mutex> lock(openForWriting().mutex);
	openForWriting().guards.erase(g);
}

void finishPendingWrites()
{
	std::vector<std::shared_ptr<File::Guard>> list;
	{
		std::lock_guard<std::mutex> lock(openForWriting().mutex);
		list.assign(openForWriting().guards.begin(), openForWriting().guards.end());
	}
	// Each under its own lock, so that no other thread is inside an operation on it.
	for (const std::shared_ptr<File::Guard> &g : list)
	{
		std::lock_guard<std::recursive_mutex> lock(g->mutex);
		if (g->file != nullptr)
			g->file->close();
	}
}

void finishWritesAtExit()
{
	{
		std::lock_guard<std::mutex> lock(openForWriting().mutex);
		openForWriting().ending = true;
	}
	finishPendingWrites();
}

} // physfs
} // filesystem
} // vemo
