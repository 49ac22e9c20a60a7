#ifndef VEMO_CORE_GCLOCK_H
#define VEMO_CORE_GCLOCK_H

namespace vemo
{

// The garbage-collection mutex, shared by every Lua state (an SDL_mutex).
extern void *_gcmutex;
void luax_gclock();
void luax_gcunlock();

} // vemo

#endif
