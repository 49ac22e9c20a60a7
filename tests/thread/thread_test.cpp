// Threads driven from a Lua state built like the main one, with thread code made from
// strings (a game makes it from files or file data).
#include "boot/openers.h"
#include "core/runtime.h"

#include <gtest/gtest.h>

extern "C" {
#include <lualib.h>
}

#include <cstring>
#include <string>

using namespace vemo;

namespace
{

// Code for a thread: a copy of a Lua string's bytes.
class Text : public Data
{
public:
	// The bytes are copied because Lua may collect the string once w_code has returned. No
	// terminator is added, so readers must go by getSize().
	Text(const char *s, size_t n) : bytes(new char[n]), size((int) n) { memcpy(bytes, s, n); }
	~Text() override { delete[] bytes; }
	void *getData() const override { return bytes; }
	int getSize() const override { return size; }

private:
	char *bytes;
	int size;
};

int w_code(lua_State *L)
{
	// Taking the length keeps zero bytes inside the code. A wrong argument raises a Lua error
	// before any Text is allocated.
	size_t n;
	const char *s = luaL_checklstring(L, 1, &n);
	luax_newtype(L, "Data", DATA_T, new Text(s, n), true);
	return 1;
}

class Threads : public testing::Test
{
protected:
	lua_State *L = nullptr;

	void SetUp() override
	{
		L = luaL_newstate();
		luaL_openlibs(L);
		luax_preload(L, luaopen_vemo, "vemo");
		lua_pushcfunction(L, luaopen_vemo);
		lua_call(L, 0, 0);
		lua_register(L, "code", w_code);
		ASSERT_EQ("", run("require('vemo.thread') return ''"));
	}

	void TearDown() override
	{
		// Tear-down also runs after a fatal failure in SetUp, so the state may still be null.
		if (L)
			lua_close(L);
	}

	// Load and runtime errors both come back as text starting with "error: ". Chunks must return a
	// string, a number or nil, since the conversion happens outside the protected call.
	std::string run(const char *chunk)
	{
		if (luaL_loadstring(L, chunk) != 0 || lua_pcall(L, 0, 1, 0) != 0)
		{
			// Copied before the pop, after which Lua may free the string.
			std::string err = lua_tostring(L, -1);
			lua_pop(L, 1);
			return "error: " + err;
		}
		std::string out = lua_isnil(L, -1) ? "nil" : luaL_checkstring(L, -1);
		lua_pop(L, 1);
		return out;
	}
};

TEST_F(Threads, Scratch)
{
	EXPECT_EQ("main", run("return vemo._curthread:getName()"));
	// The value 41 goes to the thread as x and returns to main as n, 42. The boolean needs
	// tostring because Lua cannot concatenate it.
	EXPECT_EQ("42 hi true", run(R"(
		local t = vemo.thread.newThread("a", code([[
			local me = vemo._curthread
			local main = vemo.thread.getThread("main")
			main:send("n", me:demand("x") + 1)
			main:send("s", "hi")
			main:send("b", true)
		]]))
		t:start()
		t:send("x", 41)
		local main = vemo._curthread
		local n = main:demand("n")
		local s = main:demand("s")
		local b = main:demand("b")
		t:wait()
		return n .. " " .. s .. " " .. tostring(b)
	)"));
	// The handle t was local to the previous chunk, so collection can drop it, and the name must
	// then be gone from the registry.
	EXPECT_EQ("nil", run("collectgarbage() collectgarbage() return vemo.thread.getThread('a') and 'still' or nil"));
}

} // anonymous namespace
