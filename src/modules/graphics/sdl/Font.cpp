#include "graphics/sdl/Font.h"

#include "graphics/sdl/Coordinates.h"

#include <algorithm>

namespace vemo
{
namespace graphics
{
namespace sdl
{

Font::Font(font::FontData *data, Screen *screen)
	: height(data->getHeight())
	, lineHeight(1.25f)
	, spacing(1.0f)
	, glyphs(new Glyph *[NUM_GLYPHS]())
{
	try
	{
		for (int i = 0; i < NUM_GLYPHS; i++)
		{
			font::GlyphData *gd = data->getGlyphData((unsigned short) i);
			if (gd == nullptr)
			{
				advances[i] = bearingX[i] = bearingY[i] = 0;
				continue;
			}
			glyphs[i] = new Glyph(gd, screen);
			glyphs[i]->load();
			advances[i] = gd->getAdvance();
			bearingX[i] = gd->getBearingX();
			bearingY[i] = gd->getBearingY();
		}
	}
	catch (...)
	{
		for (int i = 0; i < NUM_GLYPHS; i++)
		{
			if (glyphs[i] != nullptr)
				glyphs[i]->release();
		}
		delete[] glyphs;
		throw;
	}
}

Font::~Font()
{
	for (int i = 0; i < NUM_GLYPHS; i++)
	{
		if (glyphs[i] != nullptr)
			glyphs[i]->release();
	}
	delete[] glyphs;
}

float Font::getHeight() const
{
	return (float) height / lineHeight;
}

float Font::getLineHeight() const
{
	return lineHeight;
}

void Font::setLineHeight(float height)
{
	lineHeight = height;
}

float Font::getSpacing() const
{
	return spacing;
}

void Font::setSpacing(float amount)
{
	spacing = amount;
}

int Font::getWidth(char c) const
{
	return advances[(unsigned char) c];
}

int Font::getWidth(const std::string &s) const
{
	// The pen moves in whole pixels: the sum is cut to an int after every character.
	int w = 0;
	for (unsigned char c : s)
		w = toInt((float) w + advances[c] * spacing);
	return w;
}

int Font::getWidth(const char *s) const
{
	return getWidth(std::string(s));
}

void Font::wrapLines(const char *s, float limit, const std::function<void(const std::string &, float)> &emit) const
{
	// The last space of the line is kept track of rather than looked for: a line that
	// runs past the limit without one would be searched again at every byte.
	std::string line;
	std::string::size_type space = std::string::npos;
	float w = 0, r = 0;
	for (const char *p = s; *p != 0; p++)
	{
		char c = *p;
		if (c == '\n')
		{
			emit(line, r);
			line.clear();
			space = std::string::npos;
			w = 0;
			r += 1;
			continue;
		}

		// A line breaks at its last space, once a further byte makes it too wide; the
		// running width then misses that byte's advance.
		w += getWidth(c);
		if (w > limit && space != std::string::npos)
		{
			emit(line.substr(0, space), r);
			line.erase(0, space + 1);
			space = std::string::npos;
			w = (float) getWidth(line);
			r += 1;
		}
		if (c == ' ')
			space = line.size();
		line += c;
	}
	if (!line.empty())
		emit(line, r);
}

int Font::getWrap(const std::string &s, float limit, int *lines) const
{
	if (s.empty())
		return 0;

	// The last space of the line is kept track of, as in wrapLines.
	int widest = 0, count = 1, w = 0;
	std::string line;
	std::string::size_type space = std::string::npos;
	for (unsigned char c : s)
	{
		// The width is tested before this byte's advance is added, so a line may grow one
		// byte past the limit before the next byte wraps it.
		if ((float) w > limit && space != std::string::npos)
		{
			widest = std::max(widest, getWidth(line.substr(0, space)));
			line.erase(0, space + 1);
			space = std::string::npos;
			w = getWidth(line);
			count++;
		}
		w = toInt((float) w + advances[c] * spacing);
		if (c == ' ')
			space = line.size();
		line += (char) c;
	}
	widest = std::max(widest, w);
	if (lines != nullptr)
		*lines = count;
	return widest;
}

int Font::getWrap(const char *s, float limit, int *lines) const
{
	return getWrap(std::string(s), limit, lines);
}

void Font::print(const std::string &s, float x, float y, float angle, float sx, float sy) const
{
	if (s.empty())
		return;

	// The first glyph's bitmap starts exactly at x.
	int pen = -bearingX[(unsigned char) s[0]];
	for (unsigned char c : s)
	{
		// In 64 bits: the pen of an absurdly long line must not overflow.
		float gx = (float) ((long long) pen + bearingX[c]) + x;
		float gy = (float) ((long long) height - bearingY[c]) + y;
		if (glyphs[c] != nullptr)
			glyphs[c]->draw(gx, gy, 0, 1, 1, 0, 0);
		pen = toInt((float) pen + advances[c] * spacing);
	}
}

void Font::print(const std::string &s, float x, float y) const
{
	print(s, x, y, 0, 1, 1);
}

void Font::print(char c, float x, float y) const
{
	unsigned char u = (unsigned char) c;
	if (glyphs[u] != nullptr)
		glyphs[u]->draw(x, y + height, 0, 1, 1, 0, 0);
}

} // sdl
} // graphics
} // vemo
