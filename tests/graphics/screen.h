// Shared by the graphics units: a Lua state with the runtime (built as the executable
// builds it), the frame read back from the video surface, and oracle surfaces of the
// same format drawn by calling SDL, SDL_gfx and FreeType directly.
#ifndef VEMO_TESTS_GRAPHICS_SCREEN_H
#define VEMO_TESTS_GRAPHICS_SCREEN_H

#include "boot/openers.h"
#include "core/runtime.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

extern "C" {
#include <lualib.h>
}

#include <cstdlib>
#include <sstream>
#include <string>

namespace graphicstest
{

// A Lua state with vemo, vemo.image, vemo.font and vemo.graphics loaded, on the dummy
// video driver; with `mode`, the screen is opened at 320 x 240.
struct Runtime
{
	lua_State *L;

	explicit Runtime(bool mode = true)
	{
		setenv("SDL_VIDEODRIVER", "dummy", 1);
		L = luaL_newstate();
		luaL_openlibs(L);
		vemo::luax_preload(L, luaopen_vemo, "vemo");
		lua_pushcfunction(L, luaopen_vemo);
		lua_call(L, 0, 0);
		EXPECT_TRUE(run("require('vemo.image') require('vemo.font') require('vemo.graphics')"));
		if (mode)
			EXPECT_TRUE(run("assert(vemo.graphics.setMode(320, 240)) vemo.graphics.clear()"));
	}

	~Runtime() { lua_close(L); }

	::testing::AssertionResult run(const std::string &code)
	{
		if (luaL_dostring(L, code.c_str()) != 0)
		{
			std::string msg = lua_tostring(L, -1) ? lua_tostring(L, -1) : "(no message)";
			lua_pop(L, 1);
			return ::testing::AssertionFailure() << msg << "\n in: " << code;
		}
		return ::testing::AssertionSuccess();
	}

	// The message of the error raised by calling f with the arguments, given as the text
	// "f, arg1, arg2...": called straight from pcall, so no position is prepended.
	std::string message(const std::string &call)
	{
		std::string code = "local ok, e = pcall(" + call + ") if ok then return 'no error' end return tostring(e)";
		if (luaL_dostring(L, code.c_str()) != 0)
		{
			std::string msg = lua_tostring(L, -1);
			lua_pop(L, 1);
			return "failed to run: " + msg;
		}
		std::string msg = lua_tostring(L, -1);
		lua_pop(L, 1);
		return msg;
	}

	// The message of the error the code raises, or "no error".
	std::string error(const std::string &code)
	{
		if (luaL_dostring(L, code.c_str()) == 0)
			return "no error";
		std::string msg = lua_tostring(L, -1) ? lua_tostring(L, -1) : "(no message)";
		lua_pop(L, 1);
		return msg;
	}
};

// A blank (black) surface in the format and size of the screen.
inline SDL_Surface *oracle()
{
	SDL_Surface *s = SDL_GetVideoSurface();
	SDL_Surface *o = SDL_CreateRGBSurface(SDL_SWSURFACE, s->w, s->h, s->format->BitsPerPixel,
										  s->format->Rmask, s->format->Gmask, s->format->Bmask,
										  s->format->Amask);
	SDL_FillRect(o, nullptr, 0);
	return o;
}

inline Uint16 pixel16(SDL_Surface *s, int x, int y)
{
	return ((Uint16 *) ((Uint8 *) s->pixels + y * s->pitch))[x];
}

// The frame on the screen against the oracle, pixel for pixel.
inline ::testing::AssertionResult sameFrame(SDL_Surface *want)
{
	SDL_Surface *got = SDL_GetVideoSurface();
	if (got == nullptr)
		return ::testing::AssertionFailure() << "no screen";
	if (got->w != want->w || got->h != want->h || got->format->BitsPerPixel != 16)
		return ::testing::AssertionFailure() << "screen is " << got->w << "x" << got->h << "x"
											 << (int) got->format->BitsPerPixel;
	int differ = 0, fx = -1, fy = -1;
	Uint16 fw = 0, fg = 0;
	long lit = 0;
	for (int y = 0; y < got->h; y++)
	{
		for (int x = 0; x < got->w; x++)
		{
			Uint16 a = pixel16(want, x, y), b = pixel16(got, x, y);
			if (a != 0)
				lit++;
			if (a != b)
			{
				if (differ++ == 0)
					fx = x, fy = y, fw = a, fg = b;
			}
		}
	}
	if (differ == 0)
		return ::testing::AssertionSuccess() << lit << " lit pixels";
	std::ostringstream out;
	out << differ << " pixels differ; first at (" << fx << ", " << fy << "): want 0x" << std::hex << fw
		<< " got 0x" << fg;
	return ::testing::AssertionFailure() << out.str();
}

// The number of pixels that are not black.
inline long litPixels(SDL_Surface *s)
{
	long n = 0;
	for (int y = 0; y < s->h; y++)
		for (int x = 0; x < s->w; x++)
			n += pixel16(s, x, y) != 0;
	return n;
}

inline void blit(SDL_Surface *src, const SDL_Rect *srcrect, SDL_Surface *dst, int x, int y)
{
	SDL_Rect pos;
	pos.x = (Sint16) x;
	pos.y = (Sint16) y;
	pos.w = pos.h = 0;
	SDL_Rect r;
	SDL_Rect *rp = nullptr;
	if (srcrect != nullptr)
	{
		r = *srcrect;
		rp = &r;
	}
	SDL_UpperBlit(src, rp, dst, &pos);
}

} // graphicstest

#endif
