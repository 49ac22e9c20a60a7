#ifndef VEMO_JOYSTICK_WRAP_JOYSTICK_H
#define VEMO_JOYSTICK_WRAP_JOYSTICK_H

#include "joystick/sdl/Joystick.h"

extern "C" {
#include <lua.h>
}

#include <climits>

namespace vemo
{
namespace joystick
{

// The process-wide instance, shared by every Lua state that opens the module.
extern sdl::Joystick *instance;

// A joystick or item number from Lua. Numbers beyond an int become -1, which is out
// of every range, so that a huge number never wraps around onto a real joystick.
inline int toindex(lua_Integer n)
{
	return (n < 0 || n > INT_MAX) ? -1 : (int) n;
}

int w_getNumJoysticks(lua_State *L);
int w_getName(lua_State *L);
int w_open(lua_State *L);
int w_isOpen(lua_State *L);
int w_getNumAxes(lua_State *L);
int w_getNumBalls(lua_State *L);
int w_getNumButtons(lua_State *L);
int w_getNumHats(lua_State *L);
int w_getAxis(lua_State *L);
int w_getAxes(lua_State *L);
int w_getBall(lua_State *L);
int w_isDown(lua_State *L);
int w_getHat(lua_State *L);
int w_close(lua_State *L);

} // joystick
} // vemo

extern "C" int luaopen_vemo_joystick(lua_State *L);

#endif
