#ifndef VEMO_KEYBOARD_WRAP_KEYBOARD_H
#define VEMO_KEYBOARD_WRAP_KEYBOARD_H

#include "keyboard/sdl/Keyboard.h"

extern "C" {
#include <lua.h>
}

namespace vemo
{
namespace keyboard
{

// The process-wide instance, shared by every Lua state that opens the module.
extern sdl::Keyboard *instance;

int w_isDown(lua_State *L);
int w_setKeyRepeat(lua_State *L);
int w_getKeyRepeat(lua_State *L);

} // keyboard
} // vemo

extern "C" int luaopen_vemo_keyboard(lua_State *L);

#endif
