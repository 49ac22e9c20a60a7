#include "LuaValue.h"

#include <atomic>
#include <mutex>
#include <new>
#include <vector>

extern "C" {
#include <lauxlib.h>
}

namespace vemo
{
namespace physics
{
namespace box2d
{

// One Lua universe as the values kept from it see it: shared by those values and by
// a userdata in its registry, whose collection (when the universe closes at the
// latest) marks it closed.
struct LuaValue::Universe
{
	std::atomic<int> count{1};
	std::atomic<bool> closed{false};
	// Registry slots of values that went and that the universe has not freed yet
	// (collect): a value may go on any thread, under any lock, while the universe's own
	// thread runs Lua code, so it only leaves its slot here. Guarded by lock, which
	// closed is set under too.
	std::mutex lock;
	std::vector<int> orphans;

	void release()
	{
		if (--count == 0)
			delete this;
	}
};

namespace
{

// The registry key (its address) of the userdata holding the universe.
char UNIVERSE;

int closeUniverse(lua_State *L)
{
	LuaValue::Universe **u = (LuaValue::Universe **) lua_touserdata(L, 1);
	if (u != nullptr && *u != nullptr)
	{
		{
			std::lock_guard<std::mutex> hold((*u)->lock);
			(*u)->closed = true;
			(*u)->orphans.clear();
		}
		(*u)->release();
		*u = nullptr;
	}
	return 0;
}

LuaValue::Universe *findUniverse(lua_State *L)
{
	lua_pushlightuserdata(L, (void *) &UNIVERSE);
	lua_rawget(L, LUA_REGISTRYINDEX);
	LuaValue::Universe *u = nullptr;
	if (lua_type(L, -1) == LUA_TUSERDATA && lua_objlen(L, -1) == sizeof(LuaValue::Universe *))
		u = *(LuaValue::Universe **) lua_touserdata(L, -1);
	lua_pop(L, 1);
	return u;
}

LuaValue::Universe *makeUniverse(lua_State *L)
{
	// Whatever raises a Lua error here leaves nothing behind: the universe is made
	// once its userdata, which gives it back when collected, exists.
	LuaValue::Universe **ud = (LuaValue::Universe **) lua_newuserdata(L, sizeof(LuaValue::Universe *));
	*ud = nullptr;
	lua_newtable(L);
	lua_pushcfunction(L, closeUniverse);
	lua_setfield(L, -2, "__gc");
	lua_setmetatable(L, -2);
	LuaValue::Universe *u = new (std::nothrow) LuaValue::Universe();
	if (u == nullptr)
		luaL_error(L, "Out of memory.");
	*ud = u;

	lua_pushlightuserdata(L, (void *) &UNIVERSE);
	lua_insert(L, -2);
	lua_rawset(L, LUA_REGISTRYINDEX);
	return u;
}

} // anonymous namespace

LuaValue *LuaValue::pop(lua_State *L)
{
	Universe *u = findUniverse(L);
	if (u == nullptr)
		u = makeUniverse(L);
	collect(L);
	// The registry is the universe's: a reference taken through L is one of them all.
	int idx = luaL_ref(L, LUA_REGISTRYINDEX);
	LuaValue *v = new (std::nothrow) LuaValue(u, idx);
	if (v == nullptr)
	{
		luaL_unref(L, LUA_REGISTRYINDEX, idx);
		luaL_error(L, "Out of memory.");
	}
	++u->count;
	return v;
}

LuaValue::~LuaValue()
{
	{
		std::lock_guard<std::mutex> hold(universe->lock);
		if (!universe->closed && idx != LUA_REFNIL)
		{
			try
			{
				universe->orphans.push_back(idx);
			}
			catch (const std::bad_alloc &)
			{
				// The slot stays taken until the universe closes.
			}
		}
	}
	universe->release();
}

void LuaValue::collect(lua_State *L)
{
	Universe *u = findUniverse(L);
	if (u == nullptr)
		return;
	// One at a time: nothing with a destructor may live across a Lua error.
	for (;;)
	{
		int idx;
		{
			std::lock_guard<std::mutex> hold(u->lock);
			if (u->orphans.empty())
				return;
			idx = u->orphans.back();
			u->orphans.pop_back();
		}
		luaL_unref(L, LUA_REGISTRYINDEX, idx);
	}
}

bool LuaValue::isClosed() const
{
	return universe->closed;
}

bool LuaValue::isHome(lua_State *L) const
{
	return !universe->closed && findUniverse(L) == universe;
}

void LuaValue::push(lua_State *L) const
{
	push(L, findUniverse(L));
}

bool LuaValue::livesIn(const Universe *home) const
{
	return universe == home && !universe->closed;
}

const LuaValue::Universe *LuaValue::universeOf(lua_State *L)
{
	return findUniverse(L);
}

void LuaValue::push(lua_State *L, const Universe *home) const
{
	if (idx != LUA_REFNIL && universe == home && !universe->closed)
		lua_rawgeti(L, LUA_REGISTRYINDEX, idx);
	else
		lua_pushnil(L);
}

} // box2d
} // physics
} // vemo
