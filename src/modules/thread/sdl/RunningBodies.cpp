/*
 * Keeps the per-OS-thread pointer to the running body and the process-wide record of running and
 * unjoined ones.
 */
#include "RunningBodies.h"

namespace vemo
{
namespace thread
{
namespace sdl
{

namespace
{

thread_local ThreadData *current = nullptr;

} // anonymous namespace

ThreadData *currentBody()
{
	return current;
}

void setCurrentBody(ThreadData *body)
{
	current = body;
}

Bodies &bodies()
{
	static Bodies *b = new Bodies();
	return *b;
}

void joinUnjoined()
{
	std::vector<SDL_Thread *> list;
	{
		// Swapped out first, so the joins below run without holding the lock.
		std::lock_guard<std::mutex> lock(bodies().lock);
		list.swap(bodies().unjoined);
	}
	for (SDL_Thread *h : list)
		SDL_WaitThread(h, nullptr);
}

} // sdl
} // thread
} // vemo
