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

// SDL_image 1.2's readers trust their input in ways that crash or hang on damaged files:
// the XPM reader reads a fixed number of bytes for every pixel row and uses the row
// without a test when they are not there, looks single-character pixels up in a table
// without a test that their colour was defined, and takes the palette of the surface it
// makes before testing that it made one; the PNG reader, past the end of its data, has
// libpng retry the same chunk for ever; the GIF reader waits for ever for the end of an
// extension or of pixel data cut short, writes an image of width or height 0 into no memory,
// and uses the surface of a wider one that SDL refused to make; the BMP reader can hand out
// an 8-bit surface with no palette, which SDL cannot convert; and the PCX reader takes the
// size and line length of its header as they come, negative ones too, and asks for memory
// by them.
// These look at what the readers need before a file is handed over and before the
// surface they make is used.

// How a file cut short is to be handed over so that its reader stops at its end: its
// first keep bytes (without the part of a chunk or block at the end), then the bytes
// that close it. Nothing to do while end is null.
struct Ending
{
	size_t keep = 0;
	const unsigned char *end = nullptr;
	size_t endSize = 0;
};

// Null when SDL_image's reader for the file's format (told from its first bytes, as
// SDL_image does) can take it safely, or else why not, in the reader's own words where it
// has some. A PNG cut short after its image data, or a GIF cut short in the pixel data of
// its first image, is safe once ending is applied.
const char *inputProblem(const void *bytes, size_t size, Ending &ending);

// The same for the XPM reader alone; the bytes need not begin as an XPM file does.
const char *xpmProblem(const void *bytes, size_t size);

// Whether SDL makes a surface of w x h pixels: it refuses a width of 16384 or more and a
// height of 65536 or more, and would take a negative one as a huge one.
bool surfaceHolds(int64_t w, int64_t h);

// The length of a PCX file's header, which holds its size.
const size_t PCX_HEADER = 128;

// Whether SDL_image takes the bytes for a PCX file with a whole header.
bool isPcx(const void *bytes, size_t size);

// The size in pixels that a PCX file's header gives, as its reader computes it (negative
// when the corners are the wrong way round). The bytes must pass isPcx.
void pcxSize(const void *bytes, int &w, int &h);

// Null when SDL can convert the decoded surface, or else why not.
const char *surfaceProblem(const SDL_Surface *surface);

} // sdl
} // image
} // vemo

#endif
