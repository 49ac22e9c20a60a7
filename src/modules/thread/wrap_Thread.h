#ifndef VEMO_THREAD_WRAP_THREAD_H
#define VEMO_THREAD_WRAP_THREAD_H

#include "core/runtime.h"
#include "sdl/Thread.h"

namespace vemo
{
namespace thread
{
namespace sdl
{

Thread *luax_checkthread(lua_State *L, int idx);
// Pushes an owning proxy of t, whose reference the caller hands over.
void luax_pushthread(lua_State *L, Thread *t);
// The Type named by the __tostring of the userdata at idx; Invalid when there is none.
Type extractUdataType(lua_State *L, int idx);

int w_Thread_start(lua_State *L);
int w_Thread_kill(lua_State *L);
int w_Thread_wait(lua_State *L);
int w_Thread_getName(lua_State *L);
int w_Thread_receive(lua_State *L);
int w_Thread_demand(lua_State *L);
int w_Thread_peek(lua_State *L);
int w_Thread_send(lua_State *L);

int luaopen_thread(lua_State *L);

} // sdl
} // thread
} // vemo

#endif
