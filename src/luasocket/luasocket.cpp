#include "luasocket.h"

#include "boot/embedded.h"
#include "core/runtime.h"

#include <climits>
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
int loadScript(lua_State *L, const unsigned char *text, size_t size, const char *chunkname, const char *key)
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

// The library's function behind a guard, called in the guard's own frame so that its
// results and its argument errors (which name the function) are exactly its own.
int callLibrary(lua_State *L)
{
	return lua_tocfunction(L, lua_upvalueindex(1))(L);
}

// The library's skip hands back lua_gettop - n - 1 values unchecked: an n below -1 makes it
// return values that are not on the stack, and an n past int's range is converted to int
// without a test. Only counts it can take safely reach it; skipping more values than there
// are leaves none, as it does within its range.
int checkedSkip(lua_State *L)
{
	lua_Number n = luaL_checknumber(L, 1);
	if (n != n || n <= -2)
		return luaL_argerror(L, 1, "count out of range");
	if (n > INT_MAX)
		return 0;
	return callLibrary(L);
}

// The library's sleep turns a NaN into a negative time, which nanosleep refuses at once,
// and then retries for ever.
int checkedSleep(lua_State *L)
{
	if (lua_isnumber(L, 1) && lua_tonumber(L, 1) != lua_tonumber(L, 1))
		return luaL_argerror(L, 1, "time out of range");
	return callLibrary(L);
}

// No datagram is longer than UDP's 16-bit length field can say, so asking for more
// than that gives the same datagram: the library would instead ask malloc for the whole
// size (and for a negative or NaN one converted to size_t, about 2^64 bytes).
const lua_Number MAX_DATAGRAM = 65535;

int checkedReceive(lua_State *L)
{
	if (lua_isnumber(L, 2))
	{
		lua_Number n = lua_tonumber(L, 2);
		// Above -1 the library's conversion to size_t is defined (a fraction is cut toward 0).
		if (!(n > -1))
			return luaL_argerror(L, 2, "size out of range");
		if (n > MAX_DATAGRAM)
		{
			lua_pushnumber(L, MAX_DATAGRAM);
			lua_replace(L, 2);
		}
	}
	return callLibrary(L);
}

// Replaces table[name] (the table on the top of the stack) by checked, which calls the
// library's own function, kept as its upvalue, once the arguments are safe.
void installGuard(lua_State *L, const char *name, lua_CFunction checked)
{
	lua_getfield(L, -1, name);
	if (lua_iscfunction(L, -1))
	{
		lua_pushcclosure(L, checked, 1);
		lua_setfield(L, -2, name);
	}
	else
		lua_pop(L, 1);
}

// The library's native core, with its unchecked counts and sizes guarded. Its UDP
// methods live in the __index tables of the class metatables it leaves in the registry.
int openCore(lua_State *L)
{
	int results = luaopen_socket_core(L);
	int top = lua_gettop(L);
	if (results >= 1 && lua_istable(L, top - results + 1))
	{
		lua_pushvalue(L, top - results + 1);
		installGuard(L, "skip", checkedSkip);
		installGuard(L, "sleep", checkedSleep);
		lua_settop(L, top);
	}

	for (const char *cls : {"udp{connected}", "udp{unconnected}"})
	{
		luaL_getmetatable(L, cls);
		if (lua_istable(L, -1))
		{
			lua_getfield(L, -1, "__index");
			if (lua_istable(L, -1))
			{
				installGuard(L, "receive", checkedReceive);
				installGuard(L, "receivefrom", checkedReceive);
			}
		}
		lua_settop(L, top);
	}
	return results;
}

} // anonymous namespace

#define SCRIPT_LOADER(fn, symbol, chunk, key)                                                      \
	int fn(lua_State *L)                                                                           \
	{                                                                                              \
		return loadScript(L, embedded::symbol, embedded::symbol##_size, chunk, key);               \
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
	luax_preload(L, openCore, "socket.core");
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
