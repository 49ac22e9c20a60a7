#include "luasocket.h"

#include "boot/embedded.h"
#include "core/runtime.h"

#include <cstring>

extern "C" {
#include <lauxlib.h>
int luaopen_socket_core(lua_State *L);
int luaopen_mime_core(lua_State *L);
}

VEMO_EMBEDDED(luasocket_socket_lua)
VEMO_EMBEDDED(luasocket_ftp_lua)
VEMO_EMBEDDED(luasocket_http_lua)
VEMO_EMBEDDED(luasocket_ltn12_lua)
VEMO_EMBEDDED(luasocket_mime_lua)
VEMO_EMBEDDED(luasocket_smtp_lua)
VEMO_EMBEDDED(luasocket_tp_lua)
VEMO_EMBEDDED(luasocket_url_lua)
VEMO_EMBEDDED(luasocket_headers_lua)

namespace vemo
{
namespace luasocket
{

namespace
{

// Runs one of the library's scripts the way require runs a file: with its module name as
// the argument, handing back what it returns. This release's scripts return their table
// and set no global, while games written against the library expect the globals socket,
// mime and ltn12, so an undotted name also becomes a global.
int loadscript(lua_State *L, const unsigned char *text, size_t size, const char *chunkname, const char *key)
{
	if (luaL_loadbuffer(L, (const char *) text, size, chunkname) != 0)
		return lua_error(L);
	lua_pushstring(L, key);
	lua_call(L, 1, 1);
	if (lua_isnil(L, -1))
	{
		lua_pop(L, 1);
		lua_getglobal(L, key);
	}
	else if (strchr(key, '.') == nullptr)
	{
		lua_pushvalue(L, -1);
		lua_setglobal(L, key);
	}
	return 1;
}

} // anonymous namespace

#define SCRIPT_LOADER(fn, symbol, chunk, key)                                                      \
	int fn(lua_State *L)                                                                           \
	{                                                                                              \
		return loadscript(L, embedded::symbol, embedded::symbol##_size, chunk, key);               \
	}

SCRIPT_LOADER(__open_luasocket_socket, luasocket_socket_lua, "socket.lua", "socket")
SCRIPT_LOADER(__open_luasocket_ftp, luasocket_ftp_lua, "ftp.lua", "socket.ftp")
SCRIPT_LOADER(__open_luasocket_http, luasocket_http_lua, "http.lua", "socket.http")
SCRIPT_LOADER(__open_luasocket_ltn12, luasocket_ltn12_lua, "ltn12.lua", "ltn12")
SCRIPT_LOADER(__open_luasocket_mime, luasocket_mime_lua, "mime.lua", "mime")
SCRIPT_LOADER(__open_luasocket_smtp, luasocket_smtp_lua, "smtp.lua", "socket.smtp")
SCRIPT_LOADER(__open_luasocket_tp, luasocket_tp_lua, "tp.lua", "socket.tp")
SCRIPT_LOADER(__open_luasocket_url, luasocket_url_lua, "url.lua", "socket.url")
SCRIPT_LOADER(__open_luasocket_headers, luasocket_headers_lua, "headers.lua", "socket.headers")

int __open(lua_State *L)
{
	luax_preload(L, luaopen_socket_core, "socket.core");
	luax_preload(L, luaopen_mime_core, "mime.core");
	luax_preload(L, __open_luasocket_socket, "socket");
	luax_preload(L, __open_luasocket_ftp, "socket.ftp");
	luax_preload(L, __open_luasocket_http, "socket.http");
	luax_preload(L, __open_luasocket_ltn12, "ltn12");
	luax_preload(L, __open_luasocket_mime, "mime");
	luax_preload(L, __open_luasocket_smtp, "socket.smtp");
	luax_preload(L, __open_luasocket_tp, "socket.tp");
	luax_preload(L, __open_luasocket_url, "socket.url");
	// This release of the library's http module reads its header names from here.
	luax_preload(L, __open_luasocket_headers, "socket.headers");
	return 0;
}

} // luasocket
} // vemo
