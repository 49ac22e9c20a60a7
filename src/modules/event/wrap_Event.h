#ifndef VEMO_EVENT_WRAP_EVENT_H
#define VEMO_EVENT_WRAP_EVENT_H

#include "event/sdl/Event.h"

extern "C" {
#include <lua.h>
}

namespace vemo
{
namespace event
{

// The process-wide instance, shared by every Lua state that opens the module.
extern sdl::Event *instance;

// Pushes the event name and the fields of m; returns their count. A message with an
// unnamed type, key or button pushes nothing and gives 0.
int pushMessage(lua_State *L, const Event::Message &m);

// Reads the arguments of push (from stack index 1) into m. False when the event,
// key or button name is unknown; wrong argument types raise Lua's argument errors.
bool toMessage(lua_State *L, Event::Message &m);

int w_pump(lua_State *L);
int w_poll(lua_State *L);
int w_wait(lua_State *L);
int w_push(lua_State *L);

} // event
} // vemo

extern "C" int luaopen_vemo_event(lua_State *L);

#endif
