#ifndef VEMO_GRAPHICS_SDL_SIMD_H
#define VEMO_GRAPHICS_SDL_SIMD_H

// Whether the vector paths of the blend and the box fill are built: SSE2 is part of every
// x86-64 processor; AVX2 is asked for at run time.
#if defined(__SSE2__)
#include <immintrin.h>
#define VEMO_GRAPHICS_X86 1
#else
#define VEMO_GRAPHICS_X86 0
#endif

#endif
