// Runs a check once with each way the renderer's blend, fill and cut can run, on the
// processors and builds that can run it.
#ifndef VEMO_TESTS_GRAPHICS_PATHS_H
#define VEMO_TESTS_GRAPHICS_PATHS_H

#include "graphics/sdl/Blend.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace graphicstest
{

using vemo::graphics::sdl::blend::Path;

inline const char *pathName(Path p)
{
	using namespace vemo::graphics::sdl::blend;
	switch (p)
	{
	case PATH_SCALAR:
		return "scalar";
	case PATH_SSE2:
		return "SSE2";
	case PATH_AVX2:
		return "AVX2";
	default:
		return "auto";
	}
}

// Runs f once with each path this processor can run; puts the automatic choice back.
inline void eachPath(const std::function<void(Path)> &f)
{
	using namespace vemo::graphics::sdl::blend;
	for (Path p : {PATH_SCALAR, PATH_SSE2, PATH_AVX2})
	{
		if (!usePath(p))
		{
			printf("the %s path cannot run here: not tested\n", pathName(p));
			continue;
		}
		EXPECT_EQ(p, currentPath());
		SCOPED_TRACE(pathName(p));
		f(p);
	}
	usePath(PATH_AUTO);
}

} // graphicstest

#endif
