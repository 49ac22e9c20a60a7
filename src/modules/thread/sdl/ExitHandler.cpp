#include "ExitHandler.h"
#include "RunningBodies.h"

#include "filesystem/physfs/PendingWrites.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace vemo
{
namespace thread
{
namespace sdl
{

namespace
{

// The process may end while bodies still run Lua code on module instances and static
// objects that the normal exit would destroy under them: save the files still open for
// writing (the filesystem's own exit hook may come after this one), flush what was
// printed and leave at once in that case.
void onExit(int status, void *)
{
	// Those are past their code and only returning: joining them is quick.
	joinUnjoined();
	if (bodies().running.load() > 0)
	{
		filesystem::physfs::finishWritesAtExit();
		fflush(nullptr);
		_exit(status);
	}
}

} // anonymous namespace

void installExitHandler()
{
	static std::once_flag once;
	std::call_once(once, [] { on_exit(onExit, nullptr); });
}

} // sdl
} // thread
} // vemo
