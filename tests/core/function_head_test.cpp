// The reader of a Lua function's parameters from the head of its binary chunk.
#include "core/FunctionHead.h"

#include <gtest/gtest.h>

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

#include <algorithm>
#include <string>

namespace
{

class FunctionHeadTest : public ::testing::Test
{
protected:
	lua_State *L = nullptr;

	void SetUp() override { L = luaL_newstate(); }
	void TearDown() override { lua_close(L); }

	// Leaves the function a chunk returns on top.
	void pushFunction(const std::string &chunk)
	{
		ASSERT_EQ(luaL_loadstring(L, chunk.c_str()), 0);
		lua_call(L, 0, 1);
	}

	static int collect(lua_State *, const void *p, size_t size, void *ud)
	{
		((std::string *) ud)->append((const char *) p, size);
		return 0;
	}

	// The whole dump of the function on top.
	std::string dump()
	{
		std::string bytes;
		lua_dump(L, collect, &bytes);
		return bytes;
	}
};

TEST_F(FunctionHeadTest, ReadsParametersAndVarargs)
{
	const struct
	{
		const char *source;
		int parameters;
		bool vararg;
	} cases[] = {
		{"return function() end", 0, false},
		{"return function(a) end", 1, false},
		{"return function(a, b) return a + b end", 2, false},
		{"return function(a, b, c, d, e) end", 5, false},
		{"return function(...) end", 0, true},
		{"return function(a, b, ...) end", 2, true},
		// Upvalues and a body come after the counts: they change nothing.
		{"local x, y = 1, 2 return function(a) return x + y + a end", 1, false},
	};
	for (const auto &c : cases)
	{
		pushFunction(c.source);
		int parameters = -1;
		bool vararg = !c.vararg;
		ASSERT_TRUE(vemo::readFunctionParameters(L, parameters, vararg)) << c.source;
		EXPECT_EQ(parameters, c.parameters) << c.source;
		EXPECT_EQ(vararg, c.vararg) << c.source;
		// The function stays where it was.
		EXPECT_EQ(lua_type(L, -1), LUA_TFUNCTION);
		lua_pop(L, 1);
	}
}

TEST_F(FunctionHeadTest, ACFunctionHasNoHead)
{
	lua_pushcfunction(L, luaopen_base);
	int parameters = -1;
	bool vararg = false;
	EXPECT_FALSE(vemo::readFunctionParameters(L, parameters, vararg));
	EXPECT_EQ(parameters, -1);
}

TEST_F(FunctionHeadTest, PiecesOfAnySizeGiveTheSameAnswer)
{
	// A long source name lies between the header and the counts.
	std::string source = "return function(a, b, ...) end";
	ASSERT_EQ(luaL_loadbuffer(L, source.data(), source.size(), std::string(300, 'n').c_str()), 0);
	lua_call(L, 0, 1);
	std::string bytes = dump();
	for (size_t piece : {(size_t) 1, (size_t) 3, (size_t) 7, (size_t) 64, bytes.size()})
	{
		vemo::FunctionHead head;
		for (size_t at = 0; at < bytes.size() && !head.done(); at += piece)
			head.take((const unsigned char *) bytes.data() + at, std::min(piece, bytes.size() - at));
		ASSERT_TRUE(head.done()) << piece;
		ASSERT_FALSE(head.isBad()) << piece;
		EXPECT_EQ(head.getParameters(), 2) << piece;
		EXPECT_TRUE(head.isVararg()) << piece;
	}
}

TEST_F(FunctionHeadTest, AnUnknownHeaderIsRefused)
{
	pushFunction("return function(a) end");
	std::string good = dump();
	const struct
	{
		size_t at;
		unsigned char value;
	} damages[] = {
		{0, 'x'},   // not the signature
		{4, 0x52},  // another version
		{5, 1},     // another format
		{6, 2},     // neither byte order
		{7, 0},     // an int of no bytes
		{8, 0},     // a size_t of no bytes
		{8, 17},    // a size_t too wide to read
	};
	for (const auto &d : damages)
	{
		std::string bytes = good;
		bytes[d.at] = (char) d.value;
		vemo::FunctionHead head;
		head.take((const unsigned char *) bytes.data(), bytes.size());
		EXPECT_TRUE(head.done()) << d.at;
		EXPECT_TRUE(head.isBad()) << d.at;
	}
	// A head cut short is not done.
	vemo::FunctionHead head;
	head.take((const unsigned char *) good.data(), 14);
	EXPECT_FALSE(head.done());
}

} // anonymous namespace
