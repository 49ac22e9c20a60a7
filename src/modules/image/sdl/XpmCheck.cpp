#include "XpmCheck.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace vemo
{
namespace image
{
namespace sdl
{

namespace
{

const char MAGIC[] = "/* XPM */";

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

} // anonymous namespace

bool isXpm(const void *bytes, size_t size)
{
	return size >= sizeof(MAGIC) - 1 && std::memcmp(bytes, MAGIC, sizeof(MAGIC) - 1) == 0;
}

const char *xpmProblem(const void *bytes, size_t size)
{
	const char *truncated = "Premature end of data";
	Reader r((const unsigned char *) bytes, size);

	std::string line;
	if (!r.string(line))
		return truncated;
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
			return truncated;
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
			return truncated;
		if (indexed && cpp == 1)
			for (int x = 0; x < w; x++)
				if (!defined[row[x]])
					return "pixel of no defined colour";
	}

	// The reader makes this surface and uses it before it looks whether it got one.
	if (indexed)
	{
		SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 8, 0, 0, 0, 0);
		if (s == nullptr)
			return SDL_GetError();
		SDL_FreeSurface(s);
	}
	return nullptr;
}

} // sdl
} // image
} // vemo
