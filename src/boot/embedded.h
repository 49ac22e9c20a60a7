#ifndef VEMO_BOOT_EMBEDDED_H
#define VEMO_BOOT_EMBEDDED_H

#include <cstddef>

// Files compiled into the executable at build time (see cmake/embed.cmake). Text files
// carry a terminating zero that the size does not count.
#define VEMO_EMBEDDED(name)                                                                        \
	namespace vemo { namespace embedded {                                                          \
	extern const unsigned char name[];                                                             \
	extern const size_t name##_size;                                                               \
	} }

#endif
