#include "wrap_Thread.h"

#include "sdl/KillHook.h"

namespace vemo
{
namespace thread
{
namespace sdl
{

namespace
{

// The collection of a received object's proxy in a state whose type has not been
// registered yet: its metatable is then an empty one, and the proxy owns a reference.
int w_gcreceived(lua_State *L)
{
	UserdataProxy *p = luax_toproxy(L, 1);
	if (p != nullptr && p->own && p->data != nullptr)
	{
		GcLock gc;
		p->data->release();
		p->data = nullptr;
	}
	return 0;
}

// Pushes a message value as the Lua value it stands for, then gives up the reference
// the caller took for it.
int pushVariant(lua_State *L, ThreadVariant *v)
{
	if (v == nullptr)
	{
		lua_pushnil(L);
		return 1;
	}
	switch (v->getKind())
	{
	case ThreadVariant::BOOLEAN:
		lua_pushboolean(L, v->getBoolean());
		break;
	case ThreadVariant::NUMBER:
		lua_pushnumber(L, v->getNumber());
		break;
	case ThreadVariant::STRING:
		lua_pushstring(L, v->getString());
		break;
	case ThreadVariant::LUSERDATA:
		lua_pushlightuserdata(L, v->getPointer());
		break;
	case ThreadVariant::FUSERDATA:
	{
		const char *name = "Invalid";
		types.find(v->getUdataType(), name);
		v->getObject()->retain();
		luax_newtype(L, name, v->getFlags(), v->getObject(), true);
		lua_getmetatable(L, -1);
		lua_getfield(L, -1, "__gc");
		if (lua_isnil(L, -1))
		{
			lua_pushcfunction(L, w_gcreceived);
			lua_setfield(L, -3, "__gc");
		}
		lua_pop(L, 2);
		break;
	}
	default:
		lua_pushnil(L);
		break;
	}
	releaseVariant(v);
	return 1;
}

Type typeFromBits(TypeBits flags)
{
	for (int t = 0; t < TYPE_MAX_ENUM; t++)
	{
		if (typeBits((Type) t) == flags)
			return (Type) t;
	}
	return INVALID_ID;
}

} // anonymous namespace

Thread *luax_checkthread(lua_State *L, int idx)
{
	// A body being killed gets no further through any of its thread methods: its kill may
	// be waiting for it while its count hook has not come round yet.
	luax_endifkilled(L);
	Thread *t = luax_checktype<Thread>(L, idx, "Thread", THREAD_THREAD_T);
	if (t == nullptr)
		luax_error(L, "Incorrect parameter type: expected Thread");
	return t;
}

void luax_pushthread(lua_State *L, Thread *t)
{
	luax_newtype(L, "Thread", THREAD_THREAD_T, t, true);
}

Type extractUdataType(lua_State *L, int idx)
{
	Type t = INVALID_ID;
	if (!lua_isuserdata(L, idx))
		return t;
	if (idx < 0 && idx > LUA_REGISTRYINDEX)
		idx += lua_gettop(L) + 1;
	if (luaL_getmetafield(L, idx, "__tostring") == 0)
		return t;
	lua_pushvalue(L, idx);
	if (lua_pcall(L, 1, 1, 0) == 0)
	{
		const char *name = lua_tostring(L, -1);
		if (name != nullptr)
			types.find(name, t);
	}
	lua_pop(L, 1);
	return t;
}

int w_Thread_start(lua_State *L)
{
	Thread *t = luax_checkthread(L, 1);
	luax_catchexcept(L, [&]() { t->start(); });
	return 0;
}

int w_Thread_kill(lua_State *L)
{
	Thread *t = luax_checkthread(L, 1);
	t->kill();
	luax_endifkilled(L);
	return 0;
}

int w_Thread_wait(lua_State *L)
{
	Thread *t = luax_checkthread(L, 1);
	t->wait();
	luax_endifkilled(L);
	return 0;
}

int w_Thread_getName(lua_State *L)
{
	Thread *t = luax_checkthread(L, 1);
	const std::string &name = t->getName();
	lua_pushlstring(L, name.data(), name.size());
	return 1;
}

namespace
{

// receive and peek: the value under the name, taken out of the mailbox or left there.
int receiveValue(lua_State *L, bool remove)
{
	Thread *t = luax_checkthread(L, 1);
	size_t len;
	const char *name = luaL_checklstring(L, 2, &len);
	ThreadVariant *v = nullptr;
	luax_catchexcept(L, [&]() { v = t->receive(std::string(name, len), remove); });
	return pushVariant(L, v);
}

} // anonymous namespace

int w_Thread_receive(lua_State *L)
{
	return receiveValue(L, true);
}

int w_Thread_demand(lua_State *L)
{
	Thread *t = luax_checkthread(L, 1);
	size_t len;
	const char *name = luaL_checklstring(L, 2, &len);
	ThreadVariant *v = nullptr;
	luax_catchexcept(L, [&]() { v = t->demand(std::string(name, len)); });
	if (v == nullptr)
		luax_endifkilled(L);
	return pushVariant(L, v);
}

int w_Thread_peek(lua_State *L)
{
	return receiveValue(L, false);
}

int w_Thread_send(lua_State *L)
{
	Thread *t = luax_checkthread(L, 1);
	size_t len;
	const char *name = luaL_checklstring(L, 2, &len);

	// Classified in this order, so a numeric string travels as a number.
	int kind;
	const char *text = nullptr;
	Type type = INVALID_ID;
	UserdataProxy *proxy = nullptr;
	if (lua_type(L, 3) == LUA_TBOOLEAN)
		kind = ThreadVariant::BOOLEAN;
	else if (lua_isnumber(L, 3))
		kind = ThreadVariant::NUMBER;
	else if (lua_isstring(L, 3))
	{
		kind = ThreadVariant::STRING;
		text = lua_tostring(L, 3);
	}
	else if (lua_type(L, 3) == LUA_TLIGHTUSERDATA)
		kind = ThreadVariant::LUSERDATA;
	else
	{
		// Only the framework's own proxies carry an object that another state can use;
		// one whose object was already released carries none.
		kind = ThreadVariant::FUSERDATA;
		if (luax_toproxy(L, 3) != nullptr)
			type = extractUdataType(L, 3);
		// Looked up after the name: the type's __tostring is Lua code of the game's.
		proxy = luax_toproxy(L, 3);
		if (proxy == nullptr || proxy->data == nullptr)
			return luax_error(L, "Expected boolean, number, string or userdata");
		// A state that has not opened the object's module knows no name for it; its bits
		// still tell, so that the object keeps its type on the way back.
		if (type == INVALID_ID)
			type = typeFromBits(proxy->flags);
	}

	luax_catchexcept(L, [&]() {
		ThreadVariant *v;
		switch (kind)
		{
		case ThreadVariant::BOOLEAN:
			v = new ThreadVariant(lua_toboolean(L, 3) != 0);
			break;
		case ThreadVariant::NUMBER:
			v = new ThreadVariant((double) lua_tonumber(L, 3));
			break;
		case ThreadVariant::STRING:
			v = new ThreadVariant(text);
			break;
		case ThreadVariant::LUSERDATA:
			v = new ThreadVariant(lua_touserdata(L, 3));
			break;
		default:
			v = new ThreadVariant(type, proxy);
			break;
		}
		try
		{
			t->send(std::string(name, len), v);
		}
		catch (...)
		{
			releaseVariant(v);
			throw;
		}
		releaseVariant(v);
	});
	return 0;
}

int luaopen_thread(lua_State *L)
{
	static const luaL_Reg functions[] = {
		{"start", w_Thread_start},
		{"kill", w_Thread_kill},
		{"wait", w_Thread_wait},
		{"getName", w_Thread_getName},
		{"receive", w_Thread_receive},
		{"demand", w_Thread_demand},
		{"peek", w_Thread_peek},
		{"send", w_Thread_send},
		{nullptr, nullptr},
	};
	return luax_register_type(L, "Thread", functions);
}

} // sdl
} // thread
} // vemo
