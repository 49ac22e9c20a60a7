#ifndef VEMO_PHYSICS_WRAP_PHYSICS_H
#define VEMO_PHYSICS_WRAP_PHYSICS_H

// What every physics binding shares: numbers that reach the engine are finite floats
// (Box2D's asserts abort the process on NaN or infinity), and proxies of objects that a
// game destroyed are refused instead of followed to freed memory.

#include "core/runtime.h"
#include "core/wrap_adapters.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace vemo
{
namespace physics
{

namespace box2d
{
class LuaValue;
class Physics;
}

// The module instance, or the Lua error "The physics module is not loaded." once it is
// gone (a game can give its module proxy's reference back by hand). Every function of
// the module calls it first; objects already made need no instance.
box2d::Physics *luax_checkphysics(lua_State *L);

// luaL_checknumber converted to the nearest float; a value that is not finite as a
// float raises an argument error.
float luax_checkfloat(lua_State *L, int idx);
// The same with a default for an absent or nil argument.
float luax_optfloat(lua_State *L, int idx, float def);
// lua_tonumber (no check: a non-number counts as 0) converted to a finite float.
float luax_tofloat(lua_State *L, int idx);

// Pops the value on top of L into a LuaValue (see there).
box2d::LuaValue *luax_refvalue(lua_State *L);

// luax_checktype that also refuses a proxy whose object was destroyed.
template <typename T>
T *luax_checkalive(lua_State *L, int idx, const char *name, TypeBits type)
{
	T *t = luax_checktype<T>(L, idx, name, type);
	if (t == nullptr)
		luaL_error(L, "Attempt to use a destroyed %s.", name);
	return t;
}

// destroy: when the proxy at idx owns its object, gives up that reference; the proxy
// then refers to nothing and every later use of it is an error (destroy itself does
// nothing again).
int luax_destroyproxy(lua_State *L, int idx, const char *name, TypeBits type);

// How the binding adapters reach a physics object: the proxy at 1 through its check,
// which refuses a destroyed one; numbers reach the engine as finite floats.
template <typename T, T *(*checkProxy)(lua_State *, int)>
struct ProxyBinding : LuaValues
{
	using Type = T;
	static const int FIRST = 2;
	static T *self(lua_State *L) { return checkProxy(L, 1); }
	using LuaValues::check;
	static float check(lua_State *L, int idx, Tag<float>) { return luax_checkfloat(L, idx); }
};

} // physics
} // vemo

#endif
