// The event message and its two conversions to and from Lua values.
#include "describe.h"
#include "event/wrap_Event.h"

#include <gtest/gtest.h>

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

#include <string>

using vemo::event::Event;
using Message = Event::Message;

namespace
{

// The values from idx to the top, as text: strings quoted, then numbers and booleans.
std::string values(lua_State *L, int idx)
{
	std::string s;
	for (int i = idx; i <= lua_gettop(L); i++)
	{
		if (!s.empty())
			s += " ";
		switch (lua_type(L, i))
		{
		case LUA_TSTRING:
			s += std::string("\"") + lua_tostring(L, i) + "\"";
			break;
		case LUA_TNUMBER:
			s += lua_tostring(L, i);
			break;
		case LUA_TBOOLEAN:
			s += lua_toboolean(L, i) ? "true" : "false";
			break;
		default:
			s += luaL_typename(L, i);
		}
	}
	return s;
}


// toMessage on its arguments, described; "false" when it refuses them.
int w_tomessage(lua_State *L)
{
	Message m;
	bool ok = vemo::event::toMessage(L, m);
	lua_pushstring(L, ok ? describe(m).c_str() : "false");
	return 1;
}

class event_message : public ::testing::Test
{
protected:
	void SetUp() override
	{
		L = luaL_newstate();
		luaL_openlibs(L);
		lua_pushcfunction(L, w_tomessage);
		lua_setglobal(L, "tomessage");
	}
	void TearDown() override { lua_close(L); }

	// Runs `return <code>` and describes its results, or gives the error message.
	std::string run(const std::string &code)
	{
		lua_settop(L, 0);
		std::string chunk = "return " + code;
		if (luaL_loadbuffer(L, chunk.data(), chunk.size(), "=t") != 0 || lua_pcall(L, 0, LUA_MULTRET, 0) != 0)
			return std::string("error: ") + lua_tostring(L, -1);
		return values(L, 1);
	}

	std::string push(const Message &m)
	{
		lua_settop(L, 0);
		int n = vemo::event::pushMessage(L, m);
		EXPECT_EQ(n, lua_gettop(L)) << "the count must match what was pushed";
		return values(L, 1);
	}

	lua_State *L = nullptr;
};

Message key(Event::Type t, int key, int unicode = 0)
{
	Message m;
	m.type = t;
	m.keyboard.key = (Event::Key) key;
	m.keyboard.unicode = (uint16_t) unicode;
	return m;
}

Message mouse(Event::Type t, int button, unsigned x, unsigned y)
{
	Message m;
	m.type = t;
	m.mouse.button = (Event::Button) button;
	m.mouse.x = x;
	m.mouse.y = y;
	return m;
}

Message joystick(Event::Type t, unsigned index, unsigned button)
{
	Message m;
	m.type = t;
	m.joystick.index = index;
	m.joystick.button = button;
	return m;
}

Message focus(bool f)
{
	Message m;
	m.type = Event::TYPE_FOCUS;
	m.focus = f;
	return m;
}

Message bare(int type)
{
	Message m;
	m.type = (Event::Type) type;
	return m;
}

} // namespace

TEST_F(event_message, RecordLayout)
{
	EXPECT_EQ(sizeof(Message), 16u);
	EXPECT_EQ(Event::TYPE_JOYSTICK_RELEASED, 5);
	EXPECT_EQ(Event::TYPE_JOYSTICK_PRESSED, 6);
	EXPECT_EQ(Event::TYPE_QUIT, 8);
}

TEST_F(event_message, TypeNames)
{
	const char *names[] = {nullptr, "kp", "kr", "mp", "mr", "jr", "jp", "f", "q"};
	for (int t = 1; t <= 8; t++)
	{
		const char *name = nullptr;
		ASSERT_TRUE(Event::getConstant((Event::Type) t, name)) << t;
		EXPECT_STREQ(name, names[t]);
		Event::Type back = Event::TYPE_INVALID;
		ASSERT_TRUE(Event::getConstant(names[t], back));
		EXPECT_EQ((int) back, t);
	}
	Event::Type t = Event::TYPE_QUIT;
	for (const char *name : {"KP", "Q", "quit", "", "kpr"})
		EXPECT_FALSE(Event::getConstant(name, t)) << name;
	EXPECT_EQ(t, Event::TYPE_QUIT);
}

TEST_F(event_message, PushMessageGivesNameThenFields)
{
	struct
	{
		Message m;
		const char *values;
	} cases[] = {
		{key(Event::TYPE_KEY_PRESSED, 45, 97), "\"kp\" \"a\" 97"},
		{key(Event::TYPE_KEY_PRESSED, 7, 65535), "\"kp\" \" \" 65535"},
		{key(Event::TYPE_KEY_RELEASED, 4, 99), "\"kr\" \"return\""},
		{key(Event::TYPE_KEY_RELEASED, 135), "\"kr\" \"undo\""},
		{mouse(Event::TYPE_MOUSE_PRESSED, 1, 10, 20), "\"mp\" 10 20 \"l\""},
		{mouse(Event::TYPE_MOUSE_RELEASED, 7, 65535, 0), "\"mr\" 65535 0 \"x2\""},
		{joystick(Event::TYPE_JOYSTICK_PRESSED, 0, 3), "\"jp\" 0 3"},
		{joystick(Event::TYPE_JOYSTICK_RELEASED, 0, 3), "\"jr\" 0 3"},
		{joystick(Event::TYPE_JOYSTICK_RELEASED, 255, 255), "\"jr\" 255 255"},
		{focus(true), "\"f\" true"},
		{focus(false), "\"f\" false"},
		{bare(Event::TYPE_QUIT), "\"q\""},
	};
	for (auto &c : cases)
		EXPECT_EQ(push(c.m), c.values) << describe(c.m);
}

TEST_F(event_message, PushMessageWithoutNamesGivesNothing)
{
	Message cases[] = {
		key(Event::TYPE_KEY_PRESSED, 0, 97), key(Event::TYPE_KEY_PRESSED, 136),
		key(Event::TYPE_KEY_RELEASED, 0), key(Event::TYPE_KEY_RELEASED, 100000),
		mouse(Event::TYPE_MOUSE_PRESSED, 0, 1, 2), mouse(Event::TYPE_MOUSE_RELEASED, 8, 1, 2),
		bare(0), bare(9), bare(-1), bare(1000),
	};
	for (auto &m : cases)
		EXPECT_EQ(push(m), "") << describe(m);
}

TEST_F(event_message, ToMessageReadsPushArguments)
{
	struct
	{
		const char *args;
		const char *message;
	} cases[] = {
		{"'kp', 'a'", "kp key=45 unicode=0"},
		{"'kp', 'a', 97", "kp key=45 unicode=97"},
		{"'kp', 'a', 65601", "kp key=45 unicode=65"},
		{"'kp', 'a', -1", "kp key=45 unicode=65535"},
		{"'kp', 'a', nil", "kp key=45 unicode=0"},
		{"'kp', ' '", "kp key=7 unicode=0"},
		{"'kp', 5", "kp key=27 unicode=0"}, // a number stands for its text: the key "5"
		{"'kr', 'kpenter'", "kr key=87"},
		{"'kr', 'undo', 12", "kr key=135"},
		{"'mp', 'l', 10, 20", "mp button=1 x=10 y=20"},
		{"'mr', 'x2', 70000, 5", "mr button=7 x=70000 y=5"},
		{"'mr', 'wd', -1, 0", "mr button=5 x=4294967295 y=0"},
		{"'jp', 0, 3", "jp index=0 button=3"},
		{"'jr', 300, 2", "jr index=300 button=2"},
		{"'jp', '4', '5'", "jp index=4 button=5"},
		{"'f'", "f focus=false"},
		{"'f', nil", "f focus=false"},
		{"'f', false", "f focus=false"},
		{"'f', true", "f focus=true"},
		{"'f', 0", "f focus=true"}, // 0 is true in Lua
		{"'f', ''", "f focus=true"},
		{"'q'", "q"},
		{"'q', 1, 2, 3", "q"},
	};
	for (auto &c : cases)
		EXPECT_EQ(run(std::string("tomessage(") + c.args + ")"), std::string("\"") + c.message + "\"")
			<< c.args;
}

TEST_F(event_message, ToMessageRefusesUnknownNames)
{
	for (const char *args : {"'KP', 'a'", "'Q'", "'quit'", "''", "'k'", "1", "'kp', 'esc'",
							 "'kp', 'A'", "'kr', 'scrolllock'", "'kp', '%'", "'mp', 'middle', 1, 2",
							 "'mr', 'left', 1, 2", "'mp', 'M', 1, 2",
							 // an unknown button is refused before the numbers are read
							 "'mp', 'x3'", "'mr', 'wheel'"})
		EXPECT_EQ(run(std::string("tomessage(") + args + ")"), "\"false\"") << args;
}

TEST_F(event_message, ToMessageArgumentErrors)
{
	struct
	{
		const char *args;
		const char *error;
	} cases[] = {
		{"", "bad argument #1 to 'tomessage' (string expected, got no value)"},
		{"nil, 'a'", "bad argument #1 to 'tomessage' (string expected, got nil)"},
		{"{}", "bad argument #1 to 'tomessage' (string expected, got table)"},
		{"'kp'", "bad argument #2 to 'tomessage' (string expected, got no value)"},
		{"'kr', true", "bad argument #2 to 'tomessage' (string expected, got boolean)"},
		{"'kp', 'a', 'x'", "bad argument #3 to 'tomessage' (number expected, got string)"},
		{"'mp', 'm'", "bad argument #3 to 'tomessage' (number expected, got no value)"},
		{"'mp', 'm', 1", "bad argument #4 to 'tomessage' (number expected, got no value)"},
		{"'mr', nil, 1, 2", "bad argument #2 to 'tomessage' (string expected, got nil)"},
		{"'jp'", "bad argument #2 to 'tomessage' (number expected, got no value)"},
		{"'jr', 1", "bad argument #3 to 'tomessage' (number expected, got no value)"},
		{"'jp', 'x', 1", "bad argument #2 to 'tomessage' (number expected, got string)"},
	};
	for (auto &c : cases)
		EXPECT_EQ(run(std::string("select(2, pcall(function() return tomessage(") + c.args + ") end))"),
				  std::string("\"t:1: ") + c.error + "\"")
			<< c.args;
}
