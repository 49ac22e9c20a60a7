#include "runtime.h"

#include <SDL/SDL_mutex.h>

#include <atomic>
#include <cstdio>

namespace vemo
{

void *_gcmutex = nullptr;

namespace
{


SDL_mutex *gcmutex()
{
	// Function-local statics are made once even when two threads race to it.
	static SDL_mutex *m = [] {
		SDL_mutex *mutex = SDL_CreateMutex();
		_gcmutex = mutex;
		return mutex;
	}();
	return m;
}

// Marks the metatable on top of the stack as one of ours. The registry itself is the set
// of our metatables, keyed by the tables: every type check asks it, and one look-up by a
// table (hashed by its address) is all a check then costs, with no string to hash and
// intern. No other registry key is a table, and scripts cannot reach the registry.
void markproxymetatable(lua_State *L)
{
	lua_pushvalue(L, -1);
	lua_pushboolean(L, 1);
	lua_rawset(L, LUA_REGISTRYINDEX);
}

// Pushes the metatable registered under name, creating (and marking) it when absent.
void pushmetatable(lua_State *L, const char *name)
{
	if (luaL_newmetatable(L, name) != 0)
		markproxymetatable(L);
}

// How many module references states have given back (by closing, or a __gc called by hand).
std::atomic<int> modulereleases(0);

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
			modulereleases.fetch_add(1, std::memory_order_relaxed);
		luax_gclock();
		p->data->release();
		luax_gcunlock();
		p->data = nullptr;
	}
	return 0;
}

} // anonymous namespace

void luax_gclock()
{
	SDL_mutexP(gcmutex());
}

void luax_gcunlock()
{
	SDL_mutexV(gcmutex());
}

std::recursive_mutex &luax_modulemutex()
{
	static std::recursive_mutex m;
	return m;
}

int luax_error(lua_State *L, const char *msg)
{
	lua_pushstring(L, msg);
	return lua_error(L);
}

void luax_newtype(lua_State *L, const char *name, TypeBits flags, void *object, bool own)
{
	UserdataProxy *u = (UserdataProxy *) lua_newuserdata(L, sizeof(UserdataProxy));
	u->flags = flags;
	u->data = (Object *) object;
	u->own = own;
	pushmetatable(L, name);
	lua_setmetatable(L, -2);
}

UserdataProxy *luax_toproxy(lua_State *L, int idx)
{
	if (lua_type(L, idx) != LUA_TUSERDATA || lua_objlen(L, idx) != sizeof(UserdataProxy))
		return nullptr;
	if (!lua_getmetatable(L, idx))
		return nullptr;
	// Replaces the metatable by whether it is one of ours.
	lua_rawget(L, LUA_REGISTRYINDEX);
	bool ours = lua_toboolean(L, -1) != 0;
	lua_pop(L, 1);
	return ours ? (UserdataProxy *) lua_touserdata(L, idx) : nullptr;
}

bool luax_istype(lua_State *L, int idx, TypeBits type)
{
	UserdataProxy *u = luax_toproxy(L, idx);
	return u != nullptr && u->data != nullptr && u->flags.contains(type);
}

int luax_typeerror(lua_State *L, int idx, const char *name)
{
	if (lua_type(L, idx) != LUA_TUSERDATA)
		return luaL_error(L, "Incorrect parameter type: expected userdata.");
	return luaL_error(L, "Incorrect parameter type: expected %s", name);
}

Type luax_type(lua_State *L, int idx)
{
	Type t = INVALID_ID;
	types.find(luaL_checkstring(L, idx), t);
	return t;
}

Data *luax_checkdata(lua_State *L, int idx)
{
	return luax_checktype<Data>(L, idx, "Data", DATA_T);
}

int w_Data_getPointer(lua_State *L)
{
	Data *t = luax_checkdata(L, 1);
	lua_pushlightuserdata(L, t->getData());
	return 1;
}

int w_Data_getSize(lua_State *L)
{
	Data *t = luax_checkdata(L, 1);
	lua_pushinteger(L, t->getSize());
	return 1;
}

int luax_register_type(lua_State *L, const char *name, const luaL_Reg *list)
{
	pushmetatable(L, name);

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
	if (modulereleases.load(std::memory_order_relaxed) == 0)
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

	pushmetatable(L, m.module->getName());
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

int luax_preload(lua_State *L, lua_CFunction f, const char *name)
{
	lua_getglobal(L, "package");
	lua_getfield(L, -1, "preload");
	lua_pushcfunction(L, f);
	lua_setfield(L, -2, name);
	lua_pop(L, 2);
	return 0;
}

int luax_register_searcher(lua_State *L, lua_CFunction f)
{
	lua_getglobal(L, "package");
	if (lua_isnil(L, -1))
		return luaL_error(L, "Can't register searcher: package table does not exist.");
	lua_getfield(L, -1, "loaders");
	if (lua_isnil(L, -1))
		return luaL_error(L, "Can't register searcher: package.loaders table does not exist.");
	int len = (int) lua_objlen(L, -1);
	lua_pushinteger(L, len + 1);
	lua_pushcfunction(L, f);
	lua_settable(L, -3);
	lua_pop(L, 2);
	return 0;
}

int luax_getregistry(lua_State *L, Registry r)
{
	switch (r)
	{
	case REGISTRY_GC:
		return luax_insistvemo(L, "_gc");
	case REGISTRY_MODULES:
		return luax_insistvemo(L, "_modules");
	default:
		return luaL_error(L, "Attempted to use invalid registry.");
	}
}

int luax_insistglobal(lua_State *L, const char *name)
{
	lua_getglobal(L, name);
	if (!lua_istable(L, -1))
	{
		lua_pop(L, 1);
		lua_newtable(L);
		lua_pushvalue(L, -1);
		lua_setglobal(L, name);
	}
	return 1;
}

int luax_insist(lua_State *L, int idx, const char *name)
{
	if (idx < 0 && idx > LUA_REGISTRYINDEX)
		idx += lua_gettop(L) + 1;
	lua_getfield(L, idx, name);
	if (!lua_istable(L, -1))
	{
		lua_pop(L, 1);
		lua_newtable(L);
		lua_pushvalue(L, -1);
		lua_setfield(L, idx, name);
	}
	return 1;
}

int luax_insistvemo(lua_State *L, const char *name)
{
	luax_insistglobal(L, "vemo");
	luax_insist(L, -1, name);
	lua_replace(L, -2);
	return 1;
}

int luax_getfunction(lua_State *L, const char *module, const char *function)
{
	lua_getglobal(L, "vemo");
	if (lua_isnil(L, -1))
		return luaL_error(L, "Could not find global vemo!");
	lua_getfield(L, -1, module);
	if (lua_isnil(L, -1))
		return luaL_error(L, "Could not find vemo.%s!", module);
	lua_getfield(L, -1, function);
	if (lua_isnil(L, -1))
		return luaL_error(L, "Could not find vemo.%s.%s!", module, function);
	lua_replace(L, -3);
	lua_pop(L, 1);
	return 0;
}

int luax_convobj(lua_State *L, int idx, const char *module, const char *function)
{
	luax_getfunction(L, module, function);
	lua_pushvalue(L, idx);
	lua_call(L, 1, 1);
	lua_replace(L, idx);
	return 0;
}

int luax_convobj(lua_State *L, int *idx, int n, const char *module, const char *function)
{
	luax_getfunction(L, module, function);
	for (int i = 0; i < n; i++)
		lua_pushvalue(L, idx[i]);
	lua_call(L, n, 1);
	lua_replace(L, idx[0]);
	return 0;
}

int luax_filetodata(lua_State *L, int idx)
{
	return luax_convobj(L, idx, "filesystem", "read");
}

int luax_strtofile(lua_State *L, int idx)
{
	return luax_convobj(L, idx, "filesystem", "newFile");
}

int luax_assert_argc(lua_State *L, int min, int max)
{
	int argc = lua_gettop(L);
	if (argc < min || argc > max)
		return luaL_error(L, "Incorrect number of arguments. Got [%d], expected [%d-%d]", argc, min, max);
	return 0;
}

int luax_assert_argc(lua_State *L, int min)
{
	int argc = lua_gettop(L);
	if (argc < min)
		return luaL_error(L, "Incorrect number of arguments. Got [%d], expected at least [%d]", argc, min);
	return 0;
}

int luax_assert_function(lua_State *L, int idx)
{
	if (!lua_isfunction(L, idx))
		return luaL_error(L, "Argument must be of type \"function\".");
	return 0;
}

bool luax_toboolean(lua_State *L, int idx)
{
	return lua_toboolean(L, idx) != 0;
}

void luax_pushboolean(lua_State *L, bool b)
{
	lua_pushboolean(L, b ? 1 : 0);
}

bool luax_optboolean(lua_State *L, int idx, bool def)
{
	if (lua_isboolean(L, idx))
		return lua_toboolean(L, idx) != 0;
	return def;
}

void luax_printstack(lua_State *L)
{
	for (int i = 1; i <= lua_gettop(L); i++)
		printf("%d - %s\n", i, luaL_typename(L, i));
}

} // vemo
