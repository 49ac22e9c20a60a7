#include "Registration.h"
#include "Arguments.h"
#include "GcLock.h"
#include "Proxy.h"
#include "Tables.h"
#include "TypeCheck.h"

#include <atomic>

namespace vemo
{

namespace
{

// How many module references states have given back (by closing, or a __gc called by hand).
std::atomic<int> moduleReleases(0);

int w_typeName(lua_State *L)
{
	lua_pushvalue(L, lua_upvalueindex(1));
	return 1;
}

int w_typeOf(lua_State *L)
{
	UserdataProxy *p = luax_toproxy(L, 1);
	if (p == nullptr)
		return luax_typeerror(L, 1, "Object");
	Type t = luax_type(L, 2);
	luax_pushboolean(L, t != INVALID_ID && p->flags.contains(TypeBits::of(t)));
	return 1;
}

int w_gc(lua_State *L)
{
	UserdataProxy *p = luax_toproxy(L, 1);
	if (p != nullptr && p->own && p->data != nullptr)
	{
		if (p->flags.contains(MODULE_T))
			moduleReleases.fetch_add(1, std::memory_order_relaxed);
		luax_gclock();
		p->data->release();
		luax_gcunlock();
		p->data = nullptr;
	}
	return 0;
}

} // anonymous namespace

int luax_register_type(lua_State *L, const char *name, const luaL_Reg *list)
{
	pushProxyMetatable(L, name);

	lua_pushvalue(L, -1);
	lua_setfield(L, -2, "__index");

	lua_pushcfunction(L, w_gc);
	lua_setfield(L, -2, "__gc");

	lua_pushstring(L, name);
	lua_pushcclosure(L, w_typeName, 1);
	lua_setfield(L, -2, "__tostring");

	lua_pushstring(L, name);
	lua_pushcclosure(L, w_typeName, 1);
	lua_setfield(L, -2, "type");

	lua_pushcfunction(L, w_typeOf);
	lua_setfield(L, -2, "typeOf");

	if (list != nullptr)
		luaL_register(L, nullptr, list);

	lua_pop(L, 1);
	return 0;
}

bool luax_holdsmodule(lua_State *L, const char * /*name*/, const Object *instance)
{
	// The state's own proxy of the instance sits in the registry under the instance's
	// address (see luax_register_module); module functions ask on every call, so this is
	// kept to one look-up without strings.
	// Until some state gives a module reference back, every state holds all it opened.
	if (moduleReleases.load(std::memory_order_relaxed) == 0)
		return true;
	lua_pushlightuserdata(L, const_cast<Object *>(instance));
	lua_rawget(L, LUA_REGISTRYINDEX);
	bool held = false;
	if (lua_type(L, -1) == LUA_TUSERDATA)
	{
		const UserdataProxy *p = (const UserdataProxy *) lua_touserdata(L, -1);
		held = p->data == instance;
	}
	lua_pop(L, 1);
	return held;
}

int luax_register_module(lua_State *L, const WrappedModule &m)
{
	luax_getregistry(L, REGISTRY_MODULES);

	UserdataProxy *p = (UserdataProxy *) lua_newuserdata(L, sizeof(UserdataProxy));
	p->flags = m.flags;
	p->data = m.module;
	p->own = true;

	pushProxyMetatable(L, m.module->getName());
	lua_pushvalue(L, -1);
	lua_setfield(L, -2, "__index");
	lua_pushcfunction(L, w_gc);
	lua_setfield(L, -2, "__gc");
	lua_setmetatable(L, -2);

	// A second owner of the proxy, out of scripts' reach: a game that empties
	// vemo._modules must not destroy an instance its module functions still call.
	lua_pushlightuserdata(L, m.module);
	lua_pushvalue(L, -2);
	lua_rawset(L, LUA_REGISTRYINDEX);

	lua_setfield(L, -2, m.name);
	lua_pop(L, 1);

	luax_insistglobal(L, "vemo");
	lua_newtable(L);
	if (m.functions != nullptr)
		luaL_register(L, nullptr, m.functions);

	if (m.types != nullptr)
	{
		for (const lua_CFunction *t = m.types; *t != nullptr; ++t)
			(*t)(L);
	}

	lua_setfield(L, -2, m.name);
	lua_pop(L, 1);
	return 0;
}

} // vemo
