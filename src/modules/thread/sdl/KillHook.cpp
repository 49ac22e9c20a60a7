#include "KillHook.h"
#include "RunningBodies.h"
#include "Thread.h"

namespace vemo
{
namespace thread
{
namespace sdl
{

namespace
{

const char KILLED_MESSAGE[] = "Thread killed.";

// Ends the Lua code of a killed body. From then on every instruction fails, so code
// that catches the error with pcall cannot go on either.
void endKilledCode(lua_State *L)
{
	// L may be a coroutine: its resumer must not run on either.
	lua_State *body = currentBody()->state;
	lua_sethook(L, killHook, LUA_MASKCOUNT, 1);
	if (body != nullptr && body != L)
		lua_sethook(body, killHook, LUA_MASKCOUNT, 1);
	lua_pushstring(L, KILLED_MESSAGE);
	lua_error(L);
}

} // anonymous namespace

void killHook(lua_State *L, lua_Debug *)
{
	luax_endifkilled(L);
}

void luax_endifkilled(lua_State *L)
{
	ThreadData *body = currentBody();
	if (body != nullptr && body->isKilled())
		endKilledCode(L);
}

} // sdl
} // thread
} // vemo
