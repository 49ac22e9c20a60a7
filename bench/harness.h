#ifndef VEMO_BENCH_HARNESS_H
#define VEMO_BENCH_HARNESS_H

extern "C" {
#include <lua.h>
}

#include <benchmark/benchmark.h>

namespace bench
{

// A Lua state built the way the executable builds its own, with the given modules loaded.
lua_State *newState(const char *const *modules);

// Runs a chunk in L; aborts the benchmark run with the message when it fails.
void run(lua_State *L, const char *code);

// Calls the global function `name` of L with no arguments.
void call(lua_State *L, const char *name);

} // bench

#endif
