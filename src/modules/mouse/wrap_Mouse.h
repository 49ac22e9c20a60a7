#ifndef VEMO_MOUSE_WRAP_MOUSE_H
#define VEMO_MOUSE_WRAP_MOUSE_H

#include "mouse/sdl/Mouse.h"

extern "C" {
#include <lua.h>
}

namespace vemo
{
namespace mouse
{

// The process-wide instance, shared by every Lua state that opens the module.
extern sdl::Mouse *instance;

int w_getX(lua_State *L);
int w_getY(lua_State *L);
int w_setPosition(lua_State *L);
int w_isDown(lua_State *L);
int w_setVisible(lua_State *L);
int w_isVisible(lua_State *L);
int w_getPosition(lua_State *L);
int w_setGrab(lua_State *L);
int w_isGrabbed(lua_State *L);

} // mouse
} // vemo

extern "C" int luaopen_vemo_mouse(lua_State *L);

#endif
