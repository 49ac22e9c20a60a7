// Fonts whose glyphs cannot fit in memory, and allocation failures as Lua sees them.
#include "boot/resources.h"
#include "core/Exception.h"
#include "core/Data.h"
#include "core/runtime.h"
#include "font/freetype/TrueTypeRasterizer.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <chrono>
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

} // anonymous namespace

TEST(FontMemory, AllocationFailuresReachLuaAsOutOfMemory)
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

TEST(FontMemory, HugeSizesAreRefusedBeforeAnyGlyphIsRendered)
{
	const Resource *vera = nullptr;
	for (const Resource *r = resources; r->name != nullptr; r++)
		if (std::string(r->name) == "_vera_ttf")
			vera = r;
	ASSERT_NE(nullptr, vera);

	FT_Library library;
	ASSERT_EQ(0, FT_Init_FreeType(&library));
	MemoryData *data = new MemoryData((void *) vera->data, (int) vera->size);

	for (int size : {4096, 8192, 65535})
	{
		auto start = std::chrono::steady_clock::now();
		std::string what = "(nothing thrown)";
		try
		{
			font::freetype::TrueTypeRasterizer r(library, data, size);
		}
		catch (const Exception &e)
		{
			what = e.what();
		}
		double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
		EXPECT_EQ("TrueTypeFont Loading error: size " + std::to_string(size) + " is too large for memory\n", what);
		// Measuring is loading a few outlines; rendering even one glyph at 8192 takes longer.
		EXPECT_LT(seconds, 1.0) << size;
		EXPECT_EQ(1, data->getReferenceCount()) << size;
	}

	{
		font::freetype::TrueTypeRasterizer ok(library, data, 200);
		EXPECT_EQ(2, data->getReferenceCount());
	}

	data->release();
	FT_Done_FreeType(library);
}
