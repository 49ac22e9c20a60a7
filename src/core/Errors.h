#ifndef VEMO_CORE_ERRORS_H
#define VEMO_CORE_ERRORS_H

extern "C" {
#include <lua.h>
}

#include <cstdio>
#include <exception>
#include <new>

namespace vemo
{

// Raises msg as a Lua error, taken as plain text (never as a format).
int luax_error(lua_State *L, const char *msg);

// Runs f; any exception it throws becomes a Lua error with the exception's text.
// The error is raised after the catch block has ended, so no C++ exception state is
// left behind when Lua unwinds with longjmp.
template <typename F>
void luax_catchexcept(lua_State *L, const F &f)
{
	// A plain buffer: nothing with a destructor may be alive when Lua longjmps.
	char msg[1024];
	bool failed = false;
	try
	{
		f();
	}
	catch (const std::bad_alloc &)
	{
		snprintf(msg, sizeof(msg), "Out of memory.");
		failed = true;
	}
	catch (const std::exception &e)
	{
		snprintf(msg, sizeof(msg), "%s", e.what());
		failed = true;
	}
	if (failed)
		luax_error(L, msg);
}

} // vemo

#endif
