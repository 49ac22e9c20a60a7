#include "GcLock.h"

#include <SDL/SDL_mutex.h>

namespace vemo
{

void *_gcmutex = nullptr;

namespace
{

SDL_mutex *gcMutex()
{
	// Function-local statics are made once even when two threads race to it.
	static SDL_mutex *m = [] {
		SDL_mutex *mutex = SDL_CreateMutex();
		_gcmutex = mutex;
		return mutex;
	}();
	return m;
}

} // anonymous namespace

void luax_gclock()
{
	SDL_mutexP(gcMutex());
}

void luax_gcunlock()
{
	SDL_mutexV(gcMutex());
}

} // vemo
