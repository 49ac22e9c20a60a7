#ifndef VEMO_CORE_ERRORS_H
#define VEMO_CORE_ERRORS_H

extern "C" {
#include <lua.h>
}

#include <cstddef>
#include <cstdio>
#include <exception>
#include <new>

namespace vemo
{

// Raises msg as a Lua error, taken as plain text (never as a format).
int luax_error(lua_State *L, const char *msg);

// Runs f; true when it threw, with the exception's text (or "Out of memory.") in msg.
template <typename F, size_t N>
bool catchMessage(const F &f, char (&msg)[N])
{
	try
	{
		f();
	}
	catch (const std::bad_alloc &)
	{
		snprintf(msg, N, "Out of memory.");
		return true;
	}
	catch (const std::exception &e)
	{
		snprintf(msg, N, "%s", e.what());
		return true;
	}
	return false;
}

// Runs f; any exception it throws becomes a Lua error with the exception's text.
// The error is raised after the catch block has ended, so no C++ exception state is
// left behind when Lua unwinds with longjmp.
template <typename F>
void luax_catchexcept(lua_State *L, const F &f)
{
	// A plain buffer: nothing with a destructor may be alive when Lua longjmps.
	char msg[1024];
	if (catchMessage(f, msg))
		luax_error(L, msg);
}

} // vemo

#endif
