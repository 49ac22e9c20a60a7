#ifndef VEMO_GRAPHICS_SDL_FONT_H
#define VEMO_GRAPHICS_SDL_FONT_H

#include "core/Object.h"
#include "font/FontData.h"
#include "graphics/sdl/Glyph.h"
#include "graphics/sdl/Screen.h"

#include <functional>
#include <string>

namespace vemo
{
namespace graphics
{
namespace sdl
{

// 256 ready-made glyph surfaces, one per byte value, with their metrics: a line of text
// is a loop of blits with integer pen arithmetic. Bytes are unsigned character codes.
class Font : public Object
{
public:
	static const int NUM_GLYPHS = 256;

	// The font data is only read here; each glyph keeps its own glyph data.
	Font(font::FontData *data, Screen *screen);
	virtual ~Font();

	// The height (pixels) divided by the line height.
	float getHeight() const;
	float getLineHeight() const;      ///< a factor of the height
	void setLineHeight(float height); ///< a factor of the height
	float getSpacing() const;         ///< a factor of each advance
	void setSpacing(float amount);    ///< a factor of each advance

	// The advance of one character (pixels), without the spacing factor.
	int getWidth(char c) const;
	// The width of a line, in pixels.
	int getWidth(const std::string &s) const;
	int getWidth(const char *s) const;

	// The lines that printf draws of s wrapped to limit (pixels), each handed to emit with its
	// number (counted from 0): broken at newlines, which are not kept, and at the last
	// space once a further byte makes the line wider than limit.
	void wrapLines(const char *s, float limit, const std::function<void(const std::string &, float)> &emit) const;

	// The width (pixels) of the widest line when s is wrapped to limit; the number of lines is
	// stored through lines when it is not null (nothing for an empty text).
	int getWrap(const std::string &s, float limit, int *lines) const;
	int getWrap(const char *s, float limit, int *lines) const;

	// One line with its first bitmap at x and its baseline at y + height (pixels). Text is
	// never turned or scaled: angle, sx and sy are accepted for the callers' sake.
	void print(const std::string &s, float x, float y, float angle, float sx, float sy) const;
	void print(const std::string &s, float x, float y) const;
	// One glyph with its top-left corner at (x, y + height), without bearings.
	void print(char c, float x, float y) const;

private:
	int height;       ///< pixels
	float lineHeight; ///< a factor of height
	float spacing;    ///< a factor of each advance
	Glyph **glyphs;
	int advances[NUM_GLYPHS]; ///< pixels
	int bearingX[NUM_GLYPHS]; ///< pixels
	int bearingY[NUM_GLYPHS]; ///< pixels
};

} // sdl
} // graphics
} // vemo

#endif
