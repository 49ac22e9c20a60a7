/*
 * Ties a registry slot to a C++ object's lifetime, so the Lua state must outlive any Reference
 * that still holds a value.
 */
#include "Reference.h"

extern "C" {
#include <lauxlib.h>
}

namespace vemo
{

Reference::Reference() : L(nullptr), idx(LUA_REFNIL)
{
}

Reference::Reference(lua_State *L) : L(nullptr), idx(LUA_REFNIL)
{
	ref(L);
}

Reference::~Reference()
{
	unref();
}

void Reference::ref(lua_State *L)
{
	// Must come before L is overwritten, as the old slot belongs to the old state's registry.
	unref();
	this->L = L;
	// luaL_ref pops the value and answers LUA_REFNIL for nil without storing it.
	idx = luaL_ref(L, LUA_REGISTRYINDEX);
}

void Reference::unref()
{
	if (L != nullptr && idx != LUA_REFNIL && idx != LUA_NOREF)
		luaL_unref(L, LUA_REGISTRYINDEX, idx);
	// Makes a repeated unref harmless, such as the destructor's after an explicit one.
	idx = LUA_REFNIL;
}

void Reference::push(lua_State *target)
{
	// The target must share its registry with L, as a coroutine of the same state does; idx means
	// nothing in another.
	lua_State *to = target ? target : L;
	if (idx == LUA_REFNIL || idx == LUA_NOREF || L == nullptr)
		lua_pushnil(to);
	else
		lua_rawgeti(to, LUA_REGISTRYINDEX, idx);
}

bool Reference::isEmpty() const
{
	return idx == LUA_REFNIL || idx == LUA_NOREF;
}

Reference *luax_refif(lua_State *L, int type)
{
	if (lua_type(L, -1) == type)
		return new Reference(L);
	lua_pop(L, 1);
	return nullptr;
}

} // vemo
