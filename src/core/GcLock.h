#ifndef VEMO_CORE_GCLOCK_H
#define VEMO_CORE_GCLOCK_H

namespace vemo
{

// The garbage-collection mutex, shared by every Lua state (an SDL_mutex).
extern void *_gcmutex;
void luax_gclock();
void luax_gcunlock();

// Holds the garbage-collection lock for a scope.
struct GcLock
{
	GcLock() { luax_gclock(); }
	~GcLock() { luax_gcunlock(); }
	GcLock(const GcLock &) = delete;
	GcLock &operator=(const GcLock &) = delete;
};

} // vemo

#endif
