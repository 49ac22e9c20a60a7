#ifndef VEMO_IMAGE_SDL_DECODERCHECK_H
#define VEMO_IMAGE_SDL_DECODERCHECK_H

#include <SDL/SDL.h>

#include <cstddef>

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
// extension or of pixel data cut short, writes an image of width or height 0 into no memory, and uses the
// surface of a wider one that SDL refused to make; and the BMP reader can hand out an 8-bit surface with no palette, which SDL cannot convert.
// These look at what the readers need before a file is handed over and before the
// surface they make is used.

// Null when SDL_image's reader for the file's format (told from its first bytes, as
// SDL_image does) can take it safely, or else why not, in the reader's own words where it
// has some.
const char *inputProblem(const void *bytes, size_t size);

// The same for a PNG file (other bytes are no problem and are kept whole), and also
// whether the reader could run past the file's end after its image data: then it is to be
// given the first keep bytes (the file without the part of a chunk at its end) followed by
// a closing chunk.
const char *pngProblem(const void *bytes, size_t size, size_t &keep, bool &close);

// The same for a GIF file, and also where its first image's pixel data ends when it ends
// before the empty block that closes it (else keep is 0): then it is to be given the
// first keep bytes (without the part of a block at its end), an empty block and the
// file's closing byte.
const char *gifProblem(const void *bytes, size_t size, size_t &keep);

// The same for the XPM reader alone; the bytes need not begin as an XPM file does.
const char *xpmProblem(const void *bytes, size_t size);

// Null when SDL can convert the decoded surface, or else why not.
const char *surfaceProblem(const SDL_Surface *surface);

} // sdl
} // image
} // vemo

#endif
