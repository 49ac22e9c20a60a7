#ifndef VEMO_THREAD_SDL_KILLHOOK_H
#define VEMO_THREAD_SDL_KILLHOOK_H

extern "C" {
#include <lua.h>
}

namespace vemo
{
namespace thread
{
namespace sdl
{

// Lua instructions a body runs between two looks at its kill flag.
const int INSTRUCTIONS_PER_KILL_CHECK = 1000;

// The count hook of every body: ends its Lua code once the body is killed.
void killHook(lua_State *L, lua_Debug *);

// Ends the calling Lua code when it runs in a body that is being killed.
void luax_endifkilled(lua_State *L);

} // sdl
} // thread
} // vemo

#endif
