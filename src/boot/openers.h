/*
 * Declares the C-linkage functions that a host pushes into a Lua state to open the core and its
 * modules. Weak stubs that raise a Lua error stand in for module openers not linked in.
 */
#ifndef VEMO_BOOT_OPENERS_H
#define VEMO_BOOT_OPENERS_H

extern "C" {
#include <lua.h>
}

// The core opener and the opener of every module.
extern "C" {
int luaopen_vemo(lua_State *L);
int luaopen_vemo_audio(lua_State *L);
int luaopen_vemo_event(lua_State *L);
int luaopen_vemo_filesystem(lua_State *L);
int luaopen_vemo_font(lua_State *L);
int luaopen_vemo_graphics(lua_State *L);
int luaopen_vemo_image(lua_State *L);
int luaopen_vemo_joystick(lua_State *L);
int luaopen_vemo_keyboard(lua_State *L);
int luaopen_vemo_mouse(lua_State *L);
int luaopen_vemo_physics(lua_State *L);
int luaopen_vemo_timer(lua_State *L);
int luaopen_vemo_thread(lua_State *L);
}

#endif
