#ifndef VEMO_THREAD_SDL_GCLOCK_H
#define VEMO_THREAD_SDL_GCLOCK_H

#include "ThreadVariant.h"

namespace vemo
{
namespace thread
{
namespace sdl
{

// Holds the garbage-collection lock for a scope.
struct GCLock
{
	GCLock();
	~GCLock();
	GCLock(const GCLock &) = delete;
	GCLock &operator=(const GCLock &) = delete;
};

// Releases a message value the way a proxy's collection releases an object.
void releaseVariant(ThreadVariant *v);

} // sdl
} // thread
} // vemo

#endif
