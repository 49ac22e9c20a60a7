#ifndef VEMO_IMAGE_SDL_DECODERCHECK_H
#define VEMO_IMAGE_SDL_DECODERCHECK_H

#include <SDL/SDL.h>

#include <cstddef>
#include <cstdint>

namespace vemo
{
namespace image
{
namespace sdl
{

// SDL_image 1.2's XPM, PNG, GIF, BMP and PCX readers crash or hang on some damaged files
// (the checks in DecoderCheck.cpp say which fault each one stops): these look at what a reader
// needs before a file is handed over and before the surface it makes is used.

// How a file cut short is handed over so that its reader stops at its end.
struct Ending
{
	size_t keep = 0;                    ///< bytes of the file, without a partial chunk or block
	const unsigned char *end = nullptr; ///< the bytes that close it; null: nothing to do
	size_t endSize = 0;                 ///< bytes
};

// Null when SDL_image's reader for the format its first bytes show can take the file safely
// (a PNG or GIF cut short, once ending is applied), or else why not, in the reader's words.
const char *inputProblem(const void *bytes, size_t size, Ending &ending);

// The same for the XPM reader alone; the bytes need not begin as an XPM file does.
const char *xpmProblem(const void *bytes, size_t size);

// Whether SDL makes a surface of w x h pixels (it takes a negative side as a huge one).
bool surfaceHolds(int64_t w, int64_t h);

const size_t PCX_HEADER = 128; ///< bytes, the header that holds a PCX file's size

// Whether SDL_image takes the bytes for a PCX file with a whole header.
bool isPcx(const void *bytes, size_t size);

// The size in pixels a PCX header gives, as its reader computes it (negative when the
// corners are the wrong way round). The bytes must pass isPcx.
void pcxSize(const void *bytes, int &w, int &h);

// Null when SDL can convert the decoded surface, or else why not.
const char *surfaceProblem(const SDL_Surface *surface);

} // sdl
} // image
} // vemo

#endif
