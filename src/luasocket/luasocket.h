#ifndef VEMO_LUASOCKET_LUASOCKET_H
#define VEMO_LUASOCKET_LUASOCKET_H

extern "C" {
#include <lua.h>
}

namespace vemo
{
namespace luasocket
{

// Makes the networking library's native and Lua modules loadable by require.
int __open(lua_State *L);

int __open_luasocket_socket(lua_State *L);
int __open_luasocket_ftp(lua_State *L);
int __open_luasocket_http(lua_State *L);
int __open_luasocket_ltn12(lua_State *L);
int __open_luasocket_mime(lua_State *L);
int __open_luasocket_smtp(lua_State *L);
int __open_luasocket_tp(lua_State *L);
int __open_luasocket_url(lua_State *L);
int __open_luasocket_headers(lua_State *L);

} // luasocket
} // vemo

#endif
