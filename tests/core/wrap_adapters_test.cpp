// The binding adapters: the object first, the arguments in order, the call, then the
// result and the outputs, with the errors a hand-written binding raises.
#include "core/Exception.h"
#include "core/wrap_adapters.h"

#include <gtest/gtest.h>

extern "C" {
#include <lualib.h>
}

#include <string>

namespace adaptertest
{

struct Gauge
{
	float level = 0.0f;
	bool on = false;
	int calls = 0;

	float getLevel() const { return level; }
	bool isOn() const { return on; }
	int getCalls() { return ++calls; }
	void setLevel(float v) { level = v; }
	void setOn(bool v) { on = v; }
	void setBoth(float v, bool o) { level = v, on = o; }
	void getPair(float &a, float &b) const { a = level, b = level + 1.0f; }
	void scale(float x, float y, float &rx, float &ry) const { rx = x * level, ry = y * level; }
	bool above(float v) const { return level > v; }
	void fail(float) { throw vemo::Exception("Gauge refused."); }
	int pushAll(lua_State *L) { lua_pushinteger(L, lua_gettop(L)); return 1; }
};

Gauge *gauge = nullptr;

// The object is a light userdata at 1; anything else is refused as a proxy check would.
struct GaugeBinding : vemo::LuaValues
{
	using Type = Gauge;
	static const int FIRST = 2;
	static Gauge *self(lua_State *L)
	{
		if (lua_touserdata(L, 1) != gauge)
			luaL_error(L, "Not a Gauge.");
		return gauge;
	}
	// Numbers overridden as a binding may: negative ones refused.
	using LuaValues::check;
	static float check(lua_State *L, int idx, vemo::Tag<float>)
	{
		lua_Number v = luaL_checknumber(L, idx);
		if (v < 0)
			luaL_argerror(L, idx, "not negative expected");
		return (float) v;
	}
};

GaugeBinding bindingOf(Gauge *);

// A module's functions: no object on the stack, the arguments from 1, checked first.
struct Panel : Gauge
{
};

struct PanelBinding : vemo::LuaValues
{
	using Type = Panel;
	static const int FIRST = 1;
	static const bool SELF_LAST = true;
	static Panel *self(lua_State *L)
	{
		if (gauge == nullptr)
			luaL_error(L, "The panel module is not loaded.");
		return (Panel *) gauge;
	}
};

PanelBinding bindingOf(Panel *);

} // adaptertest

namespace
{

using namespace adaptertest;
using vemo::getter;
using vemo::method;
using vemo::setter;

class Adapters : public ::testing::Test
{
protected:
	lua_State *L = nullptr;
	Gauge g;

	void SetUp() override
	{
		L = luaL_newstate();
		luaL_openlibs(L);
		gauge = &g;
	}
	void TearDown() override { lua_close(L); }

	// Calls f on the gauge (or on what self names) with the arguments of a Lua snippet;
	// answers the results joined by spaces, or the error text.
	std::string call(lua_CFunction f, const char *args, bool self = true)
	{
		lua_settop(L, 0);
		lua_pushcfunction(L, f);
		if (self)
			lua_pushlightuserdata(L, gauge);
		else
			lua_pushnil(L);
		std::string chunk = std::string("return ") + args;
		if (args[0] == '\0')
			chunk = "return";
		luaL_loadstring(L, chunk.c_str());
		lua_call(L, 0, LUA_MULTRET);
		int n = lua_gettop(L) - 1;
		if (lua_pcall(L, n, LUA_MULTRET, 0) != 0)
			return std::string("error: ") + lua_tostring(L, -1);
		std::string out;
		for (int i = 1; i <= lua_gettop(L); ++i)
		{
			if (i > 1)
				out += " ";
			lua_getglobal(L, "tostring");
			lua_pushvalue(L, i);
			lua_call(L, 1, 1);
			out += lua_tostring(L, -1);
			lua_pop(L, 1);
		}
		return out;
	}
};

TEST_F(Adapters, GettersPushTheirResultByType)
{
	g.level = 2.5f;
	g.on = true;
	EXPECT_EQ(call(getter<Gauge, &Gauge::getLevel>, ""), "2.5");
	EXPECT_EQ(call(getter<Gauge, &Gauge::isOn>, ""), "true");
	EXPECT_EQ(call(getter<Gauge, &Gauge::getCalls>, ""), "1");
	// Extra arguments are ignored, as by a hand-written getter.
	EXPECT_EQ(call(getter<Gauge, &Gauge::getCalls>, "1, 2"), "2");
	EXPECT_EQ(call(getter<Gauge, &Gauge::getPair>, ""), "2.5 3.5");
}

TEST_F(Adapters, SettersCheckTheirArgumentsInOrder)
{
	EXPECT_EQ(call(setter<Gauge, &Gauge::setLevel>, "4"), "");
	EXPECT_EQ(g.level, 4.0f);
	EXPECT_EQ(call(setter<Gauge, &Gauge::setOn>, "0"), "");
	EXPECT_TRUE(g.on);
	EXPECT_EQ(call(setter<Gauge, &Gauge::setOn>, ""), "");
	EXPECT_FALSE(g.on);
	EXPECT_EQ(call(setter<Gauge, &Gauge::setBoth>, "7, 1"), "");
	EXPECT_EQ(g.level, 7.0f);
	EXPECT_TRUE(g.on);

	const struct
	{
		lua_CFunction f;
		const char *args;
		const char *error;
	} errors[] = {
		{setter<Gauge, &Gauge::setLevel>, "", "bad argument #2 to '?' (number expected, got no value)"},
		{setter<Gauge, &Gauge::setLevel>, "'x'", "bad argument #2 to '?' (number expected, got string)"},
		// The binding's own check of a float.
		{setter<Gauge, &Gauge::setLevel>, "-1", "bad argument #2 to '?' (not negative expected)"},
		{method<Gauge, &Gauge::scale>, "1, nil", "bad argument #3 to '?' (number expected, got nil)"},
		{method<Gauge, &Gauge::scale>, "nil, nil", "bad argument #2 to '?' (number expected, got nil)"},
	};
	for (const auto &e : errors)
		EXPECT_EQ(call(e.f, e.args), std::string("error: ") + e.error) << e.args;
}

TEST_F(Adapters, PointConversionsTakeTwoAndGiveTwo)
{
	g.level = 3.0f;
	EXPECT_EQ(call(method<Gauge, &Gauge::scale>, "1, 2"), "3 6");
	EXPECT_EQ(call(method<Gauge, &Gauge::above>, "2"), "true");
	EXPECT_EQ(call(method<Gauge, &Gauge::above>, "3"), "false");
}

TEST_F(Adapters, TheObjectIsCheckedBeforeAnyArgument)
{
	EXPECT_EQ(call(setter<Gauge, &Gauge::setLevel>, "'x'", false), "error: Not a Gauge.");
	EXPECT_EQ(call(getter<Gauge, &Gauge::getLevel>, "", false), "error: Not a Gauge.");
	EXPECT_EQ(call(vemo::stackMethod<Gauge, &Gauge::pushAll>, "", false), "error: Not a Gauge.");
}

TEST_F(Adapters, AModuleChecksItsArgumentsFirst)
{
	// The light userdata call() passes is a first argument here: a number is wanted.
	EXPECT_EQ(call(setter<Panel, &Panel::setLevel>, "", false),
		"error: bad argument #1 to '?' (number expected, got nil)");
	lua_settop(L, 0);
	lua_pushcfunction(L, (setter<Panel, &Panel::setLevel>));
	lua_pushnumber(L, 6);
	ASSERT_EQ(lua_pcall(L, 1, 0, 0), 0);
	EXPECT_EQ(g.level, 6.0f);
	gauge = nullptr;
	lua_pushcfunction(L, (setter<Panel, &Panel::setLevel>));
	lua_pushstring(L, "x");
	ASSERT_NE(lua_pcall(L, 1, 0, 0), 0);
	EXPECT_STREQ(lua_tostring(L, -1), "bad argument #1 to '?' (number expected, got string)");
	lua_pushcfunction(L, (setter<Panel, &Panel::setLevel>));
	lua_pushnumber(L, 1);
	ASSERT_NE(lua_pcall(L, 1, 0, 0), 0);
	EXPECT_STREQ(lua_tostring(L, -1), "The panel module is not loaded.");
}

TEST_F(Adapters, AnExceptionBecomesALuaError)
{
	g.level = 1.0f;
	EXPECT_EQ(call(setter<Gauge, &Gauge::fail>, "5"), "error: Gauge refused.");
	EXPECT_EQ(g.level, 1.0f);
}

TEST_F(Adapters, StackMethodsSeeTheObjectOrOnlyTheArguments)
{
	// The count of values on the stack: with the object, then without.
	EXPECT_EQ(call(vemo::stackMethod<Gauge, &Gauge::pushAll>, "1, 2"), "3");
	EXPECT_EQ(call(vemo::argumentsMethod<Gauge, &Gauge::pushAll>, "1, 2"), "2");
}

} // anonymous namespace
