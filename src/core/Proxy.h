#ifndef VEMO_CORE_PROXY_H
#define VEMO_CORE_PROXY_H

#include "Object.h"
#include "types.h"

extern "C" {
#include <lua.h>
}

namespace vemo
{

// The payload of every full userdata that stands for a framework object.
struct UserdataProxy
{
	TypeBits flags;
	Object *data;
	bool own;
};

void luax_newtype(lua_State *L, const char *name, TypeBits flags, void *object, bool own);

// The proxy at idx, or null when the value is not one of ours. Full userdata made by
// other libraries (io files, sockets) are never read as proxies.
UserdataProxy *luax_toproxy(lua_State *L, int idx);

// Pushes the metatable registered under name, creating (and marking) it when absent.
void pushProxyMetatable(lua_State *L, const char *name);

} // vemo

#endif
