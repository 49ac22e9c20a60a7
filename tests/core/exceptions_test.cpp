// Exceptions thrown by native code, as Lua sees them: in a binding and in a module opener.
#include "core/Exception.h"
#include "core/runtime.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

using namespace vemo;

namespace
{

// The error a binding raises when its native call throws e.
template <typename E>
std::string luaerror(const E &e)
{
	lua_State *L = luaL_newstate();
	lua_pushcfunction(L, [](lua_State *L) -> int {
		const E *thrown = (const E *) lua_touserdata(L, 1);
		luax_catchexcept(L, [&]() { throw *thrown; });
		return 0;
	});
	lua_pushlightuserdata(L, (void *) &e);
	std::string message = lua_pcall(L, 1, 0, 0) != 0 ? lua_tostring(L, -1) : "(no error)";
	lua_close(L);
	return message;
}

// The error a module opener raises when making its instance throws e.
template <typename E>
std::string openererror(const E &e)
{
	lua_State *L = luaL_newstate();
	lua_pushcfunction(L, [](lua_State *L) -> int {
		const E *thrown = (const E *) lua_touserdata(L, 1);
		Module *instance = nullptr;
		luax_moduleinstance(L, instance, [&]() -> Module * { throw *thrown; });
		return 0;
	});
	lua_pushlightuserdata(L, (void *) &e);
	std::string message = lua_pcall(L, 1, 0, 0) != 0 ? lua_tostring(L, -1) : "(no error)";
	lua_close(L);
	return message;
}

TEST(Exceptions, AllocationFailuresReachLuaAsOutOfMemory)
{
	EXPECT_EQ("Out of memory.", luaerror(std::bad_alloc()));
	EXPECT_EQ("Out of memory.", luaerror(std::bad_array_new_length()));
	EXPECT_EQ("Out of memory.", openererror(std::bad_alloc()));
	// Every other exception still gives its own text.
	EXPECT_EQ("Image too large: 1 x 2.", luaerror(Exception("Image too large: %d x %d.", 1, 2)));
	EXPECT_EQ("plain", luaerror(std::runtime_error("plain")));
	EXPECT_EQ("TrueTypeFont Loading error: FT_Init_FreeType failed\n",
		openererror(Exception("TrueTypeFont Loading error: FT_Init_FreeType failed\n")));
}

} // anonymous namespace
