#ifndef VEMO_AUDIO_WRAP_SOURCE_H
#define VEMO_AUDIO_WRAP_SOURCE_H

#include "Source.h"

#include "core/runtime.h"

namespace vemo
{
namespace audio
{

Source *luax_checksource(lua_State *L, int idx);
// A Lua number narrowed to a float; beyond the float range it becomes an infinity.
float luax_checkfloat(lua_State *L, int idx);

int w_Source_play(lua_State *L);
int w_Source_stop(lua_State *L);
int w_Source_pause(lua_State *L);
int w_Source_resume(lua_State *L);
int w_Source_rewind(lua_State *L);
int w_Source_setPitch(lua_State *L);
int w_Source_getPitch(lua_State *L);
int w_Source_setVolume(lua_State *L);
int w_Source_getVolume(lua_State *L);
int w_Source_setLooping(lua_State *L);
int w_Source_isLooping(lua_State *L);
int w_Source_isStopped(lua_State *L);
int w_Source_isStatic(lua_State *L);

int luaopen_source(lua_State *L);

} // audio
} // vemo

#endif
