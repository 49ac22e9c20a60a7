#include "DecoderCheck.h"

#include <SDL/SDL.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace vemo
{
namespace image
{
namespace sdl
{

namespace
{

const char XPM_MAGIC[] = "/* XPM */";
const char *TRUNCATED = "Premature end of data";

bool startsWith(const void *bytes, size_t size, const char *magic, size_t length)
{
	return size >= length && std::memcmp(bytes, magic, length) == 0;
}

// Whether SDL makes the 8-bit surface a reader asks for, which the XPM and GIF readers use
// without a test: SDL refuses the sizes its surface fields cannot hold, in these words. A
// picture too large for an image data is refused here too, rather than after the reader
// has filled gigabytes. Only computed: a surface made to find out would cost its memory.
const char *paletteSurfaceProblem(int w, int h)
{
	if (!surfaceHolds(w, h) || (int64_t) w * h > INT_MAX / 4)
		return "Width or height is too large";
	return nullptr;
}

int16_t littleEndian16(const unsigned char *b)
{
	return (int16_t) (uint16_t) (b[0] | b[1] << 8);
}

uint32_t bigEndian32(const unsigned char *b)
{
	return (uint32_t) b[0] << 24 | (uint32_t) b[1] << 16 | (uint32_t) b[2] << 8 | b[3];
}

// libpng must never read past the end: the reader ignores short reads, so libpng would
// see stale bytes, and an ancillary chunk among them is skipped and read again for ever.
// The image data is read up to the end of the run of IDAT chunks, and then perhaps the
// header of the chunk after it; nothing further.
const char *pngProblem(const void *bytes, size_t size, Ending &ending)
{
	const unsigned char *b = (const unsigned char *) bytes;
	size_t pos = 8;
	if (size < pos)
		return TRUNCATED;
	bool inIdat = false;
	for (;;)
	{
		if (size - pos < 8)
		{
			if (!inIdat)
				return TRUNCATED;
			static const unsigned char IEND[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
			ending = {pos, IEND, sizeof(IEND)};
			return nullptr;
		}
		bool idat = std::memcmp(b + pos + 4, "IDAT", 4) == 0;
		if (inIdat && !idat)
			return nullptr;
		uint32_t length = bigEndian32(b + pos);
		if (size - pos - 8 < 4 || size - pos - 12 < length)
			return TRUNCATED;
		if (std::memcmp(b + pos + 4, "IEND", 4) == 0)
			return nullptr;
		inIdat = idat;
		pos += 12 + (size_t) length;
	}
}

// Walks the blocks as the reader does up to the first image, the one it decodes: a byte
// that starts no block is skipped, an extension is a label and sub-blocks up to an empty
// one.
const char *gifProblem(const void *bytes, size_t size, Ending &ending)
{
	const unsigned char *b = (const unsigned char *) bytes;
	size_t pos = 13;
	if (size < pos)
		return nullptr; // the reader says so itself
	if (b[10] & 0x80)
		pos += 3 * ((size_t) 2 << (b[10] & 7));
	while (pos < size)
	{
		unsigned char c = b[pos++];
		if (c == ';')
			return nullptr;
		if (c == '!')
		{
			if (pos >= size)
				return nullptr;
			pos++;
			for (;;)
			{
				if (pos >= size)
					return TRUNCATED;
				size_t n = b[pos++];
				if (n == 0)
					break;
				if (size - pos < n)
					return TRUNCATED;
				pos += n;
			}
		}
		else if (c == ',')
		{
			if (size - pos < 9)
				return nullptr;
			int w = b[pos + 4] | b[pos + 5] << 8;
			int h = b[pos + 6] | b[pos + 7] << 8;
			if (w == 0 || h == 0)
				return "GIF image of no pixels";
			if (const char *problem = paletteSurfaceProblem(w, h))
				return problem;
			// Pixel data that ends before its closing empty block has the reader take
			// the end of the data for a block and read on past it.
			unsigned char flags = b[pos + 8];
			pos += 9;
			if (flags & 0x80)
				pos += 3 * ((size_t) 2 << (flags & 7));
			if (pos >= size)
				return nullptr; // no code size: the reader says so itself
			pos++;
			while (pos < size && b[pos] != 0 && size - pos - 1 >= b[pos])
				pos += 1 + b[pos];
			if (pos >= size || b[pos] != 0)
			{
				static const unsigned char END[2] = {0, ';'};
				ending = {pos, END, sizeof(END)};
			}
			return nullptr;
		}
	}
	return nullptr;
}

// Walks the file as the reader does: every string begins after the next double quote; a
// header or colour string runs to the following quote, a pixel row is a fixed count of
// bytes, whatever they are.
class Reader
{
public:
	Reader(const unsigned char *bytes, size_t size) : bytes(bytes), size(size), pos(0) {}

	// The next quoted string, or false when the data ends first.
	bool string(std::string &out)
	{
		if (!open())
			return false;
		const void *close = std::memchr(bytes + pos, '"', size - pos);
		if (close == nullptr)
			return false;
		size_t end = (const unsigned char *) close - bytes;
		out.assign((const char *) bytes + pos, end - pos);
		pos = end + 1;
		return true;
	}

	// The next count bytes after a quote, or null when the data ends first.
	const unsigned char *fixed(size_t count)
	{
		if (!open() || size - pos < count)
			return nullptr;
		const unsigned char *at = bytes + pos;
		pos += count;
		return at;
	}

private:
	const unsigned char *bytes;
	size_t size;
	size_t pos;

	bool open()
	{
		const void *quote = pos < size ? std::memchr(bytes + pos, '"', size - pos) : nullptr;
		if (quote == nullptr)
			return false;
		pos = (const unsigned char *) quote - bytes + 1;
		return true;
	}
};

// The reader asks for a line buffer of the header's bytes per line taken as signed, that
// is for all memory when it is 32768 or more, and takes each row's pixels from that buffer
// however few bytes it holds.
const char *pcxProblem(const void *bytes)
{
	const unsigned char *b = (const unsigned char *) bytes;
	int w, h;
	pcxSize(bytes, w, h);
	int bits = b[3];
	int perline = littleEndian16(b + 66);
	if (perline < 0 || (int64_t) perline * 8 < (int64_t) w * bits)
		return "Invalid bytes per line";
	return nullptr;
}

} // anonymous namespace

bool surfaceHolds(int64_t w, int64_t h)
{
	return w >= 0 && h >= 0 && w < 16384 && h < 65536;
}

bool isPcx(const void *bytes, size_t size)
{
	const unsigned char *b = (const unsigned char *) bytes;
	return size >= PCX_HEADER && b[0] == 0x0A && b[1] == 5 && b[2] <= 1;
}

void pcxSize(const void *bytes, int &w, int &h)
{
	// The corners are signed, as the reader reads them.
	const unsigned char *b = (const unsigned char *) bytes;
	w = littleEndian16(b + 8) - littleEndian16(b + 4) + 1;
	h = littleEndian16(b + 10) - littleEndian16(b + 6) + 1;
}

const char *inputProblem(const void *bytes, size_t size, Ending &ending)
{
	ending = Ending();
	if (startsWith(bytes, size, XPM_MAGIC, sizeof(XPM_MAGIC) - 1))
		return xpmProblem(bytes, size);
	if (startsWith(bytes, size, "\x89PNG", 4))
		return pngProblem(bytes, size, ending);
	if (startsWith(bytes, size, "GIF", 3))
		return gifProblem(bytes, size, ending);
	if (isPcx(bytes, size))
		return pcxProblem(bytes);
	return nullptr;
}

const char *surfaceProblem(const SDL_Surface *s)
{
	const SDL_PixelFormat *f = s->format;
	if (f == nullptr || f->BytesPerPixel < 1 || f->BytesPerPixel > 4 || (f->BitsPerPixel + 7) / 8 != f->BytesPerPixel)
		return "unusable pixel format";
	// SDL maps every 8-bit surface through its palette.
	if (f->BytesPerPixel == 1 && f->palette == nullptr)
		return "unusable pixel format";
	if (s->w > 0 && s->h > 0 && (s->pixels == nullptr || s->pitch < s->w * f->BytesPerPixel))
		return "unusable pixel format";
	return nullptr;
}

const char *xpmProblem(const void *bytes, size_t size)
{
	Reader r((const unsigned char *) bytes, size);

	std::string line;
	if (!r.string(line))
		return TRUNCATED;
	int w, h, ncolors, cpp;
	if (std::sscanf(line.c_str(), "%d %d %d %d", &w, &h, &ncolors, &cpp) != 4 || w <= 0 || h <= 0 ||
		ncolors <= 0 || cpp <= 0)
		return "Invalid format description";

	// Up to 256 colours make a palette image, whose one-character pixels are looked up
	// directly in a table that holds only the defined keys.
	bool indexed = ncolors <= 256;
	bool defined[256] = {};
	for (int i = 0; i < ncolors; i++)
	{
		if (!r.string(line))
			return TRUNCATED;
		// The colour's definition is read from just past the key and the space after it.
		if (line.size() < (size_t) cpp + 1)
			return "colour parse error";
		defined[(unsigned char) line[0]] = true;
	}

	// Each row is read as its pixels plus the closing quote, comma and newline.
	size_t rowbytes = (size_t) w * cpp + 3;
	for (int y = 0; y < h; y++)
	{
		const unsigned char *row = r.fixed(rowbytes);
		if (row == nullptr)
			return TRUNCATED;
		if (indexed && cpp == 1)
			for (int x = 0; x < w; x++)
				if (!defined[row[x]])
					return "pixel of no defined colour";
	}

	// The reader makes this surface and uses it before it looks whether it got one.
	if (indexed)
		return paletteSurfaceProblem(w, h);
	return nullptr;
}

} // sdl
} // image
} // vemo
