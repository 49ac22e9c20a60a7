#ifndef VEMO_THREAD_SDL_EXITHANDLER_H
#define VEMO_THREAD_SDL_EXITHANDLER_H

namespace vemo
{
namespace thread
{
namespace sdl
{

// Once per process, before the first body starts: an exit while bodies still run saves
// the files open for writing and ends the process at once.
void installExitHandler();

} // sdl
} // thread
} // vemo

#endif
