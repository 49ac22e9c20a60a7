#ifndef VEMO_IMAGE_SDL_XPMCHECK_H
#define VEMO_IMAGE_SDL_XPMCHECK_H

#include <cstddef>

namespace vemo
{
namespace image
{
namespace sdl
{

// SDL_image 1.2's XPM reader trusts its input: it reads a fixed number of bytes for every
// pixel row and uses the row without a test when they are not there, looks single-character
// pixels up in a table without a test that their colour was defined, and takes the palette
// of the surface it makes before testing that it made one. These look at an image file the
// way that reader will, before it is handed over.

// Whether SDL_image will take the bytes for an XPM file (it tells formats by their start).
bool isXpm(const void *bytes, size_t size);

// Null when the reader can take the XPM file safely, or else why not (in the reader's own
// words where it has some).
const char *xpmProblem(const void *bytes, size_t size);

} // sdl
} // image
} // vemo

#endif
