#ifndef VEMO_PHYSICS_BOX2D_LUA_VALUE_H
#define VEMO_PHYSICS_BOX2D_LUA_VALUE_H

// A Lua value kept by physics objects: the world's contact callbacks and the values
// attached to shapes.
//
// Worlds and shapes can reach another thread's Lua state in a thread message and
// outlive the state the value came from. So a value knows its Lua universe (a main
// state and the coroutines that share its registry): it is pushed only on a state of
// that universe, and once the universe is closed it is never touched again (its slot
// went with the registry).
//
// A value may go on any thread and under any lock (the last reference to a shape can
// go in another thread, or under a world's lock): it then only leaves its registry slot
// to its universe, which frees such slots the next time it keeps a value or steps a
// world (collect).

extern "C" {
#include <lua.h>
}

namespace vemo
{
namespace physics
{
namespace box2d
{

class LuaValue
{
public:
	// Pops the value on top of L. Raises a Lua error when memory runs out.
	static LuaValue *pop(lua_State *L);
	// Safe on any thread, under any lock: touches no Lua state.
	~LuaValue();
	// Frees the registry slots of L's universe whose values have gone. Only on L's own
	// thread, with no world's lock held; unreferencing may raise a Lua error when
	// memory runs out.
	static void collect(lua_State *L);

	// True when L belongs to the universe the value lives in, and that is still open.
	bool isHome(lua_State *L) const;
	// True once the value's universe is closed: the value is gone, as good as nil.
	bool isClosed() const;
	// True when the value may be dropped from L: at home, or gone.
	bool isHomeOrClosed(lua_State *L) const { return isClosed() || isHome(L); }
	// Pushes the value on L, or nil when L is not at home.
	void push(lua_State *L) const;

	struct Universe;

	// The universe L belongs to, or null when no value was ever kept from it. The same
	// for as long as L lives: a loop that pushes many values looks it up once.
	static const Universe *universeOf(lua_State *L);
	// True when the value is pushed, not nil, on a state of universe home.
	bool livesIn(const Universe *home) const;
	// push, with home = universeOf(L).
	void push(lua_State *L, const Universe *home) const;

private:
	LuaValue(Universe *universe, int idx) : universe(universe), idx(idx) {}
	LuaValue(const LuaValue &) = delete;
	LuaValue &operator=(const LuaValue &) = delete;

	Universe *universe;
	int idx;
};

} // box2d
} // physics
} // vemo

#endif
