/*
 * Pairs luax_gclock with luax_gcunlock by scope, so a variant's last release runs under that lock.
 */
#include "GCLock.h"

#include "core/runtime.h"

namespace vemo
{
namespace thread
{
namespace sdl
{

GCLock::GCLock()
{
	luax_gclock();
}

GCLock::~GCLock()
{
	luax_gcunlock();
}

void releaseVariant(ThreadVariant *v)
{
	if (v != nullptr)
	{
		GCLock gc;
		v->release();
	}
}

} // sdl
} // thread
} // vemo
