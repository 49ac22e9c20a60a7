// Wrapping text: printf's lines and frames and Font:getWrap's answers against the plain
// algorithm they were first written as (kept below as the reference: it looked for the
// last space of the line buffer again at every byte), on a broad table of texts, limits,
// alignments and fonts. The faster wrapping must give exactly what the reference gives.
#include "screen.h"

#include "graphics/sdl/Coordinates.h"
#include "graphics/sdl/Font.h"
#include "graphics/sdl/Graphics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace graphicstest;
using vemo::graphics::sdl::Font;
using vemo::graphics::sdl::toInt;

namespace
{

namespace reference
{

struct Line
{
	std::string text;
	float r;
};

// printf's line breaking as first written.
std::vector<Line> printfLines(const Font *font, const char *s, float limit)
{
	std::vector<Line> out;
	std::string line;
	float w = 0, r = 0;
	for (const char *p = s; *p != 0; p++)
	{
		char c = *p;
		if (c == '\n')
		{
			out.push_back({line, r});
			line.clear();
			w = 0;
			r += 1;
			continue;
		}
		w += font->getWidth(c);
		std::string::size_type space;
		if (w > limit && (space = line.rfind(' ')) != std::string::npos)
		{
			out.push_back({line.substr(0, space), r});
			line = line.substr(space + 1);
			w = (float) font->getWidth(line);
			r += 1;
		}
		line += c;
	}
	if (!line.empty())
		out.push_back({line, r});
	return out;
}

// printf as first written: the lines above, each placed by its alignment.
void drawPrintf(const Font *font, const char *s, float x, float y, float limit, int align)
{
	for (const Line &l : printfLines(font, s, limit))
	{
		float a = l.r * font->getHeight();
		float b = a * font->getLineHeight();
		float ly = b + y;
		if (align == 2)
		{
			float w = (float) font->getWidth(l.text);
			float left = (limit - w) / 2 + x;
			font->print(l.text, (float) std::ceil((double) left), (float) std::ceil((double) ly));
		}
		else if (align == 3)
		{
			float w = (float) font->getWidth(l.text);
			font->print(l.text, (limit - w) + x, ly);
		}
		else
			font->print(l.text, x, ly);
	}
}

// Font::getWrap as first written.
int getWrap(const Font *font, const std::string &s, float limit, int *lines)
{
	if (s.empty())
		return 0;
	int widest = 0, count = 1, w = 0;
	std::string line;
	for (unsigned char c : s)
	{
		std::string::size_type space;
		if ((float) w > limit && (space = line.rfind(' ')) != std::string::npos)
		{
			widest = std::max(widest, font->getWidth(line.substr(0, space)));
			line = line.substr(space + 1);
			w = font->getWidth(line);
			count++;
		}
		w = toInt((float) w + (float) font->getWidth((char) c) * font->getSpacing());
		line += (char) c;
	}
	widest = std::max(widest, w);
	if (lines != nullptr)
		*lines = count;
	return widest;
}

} // namespace reference

// An image font whose glyphs differ in width (1 to 7 pixels) and spacing (0 to 2), so that
// advances vary from byte to byte; the space is one of them.
const char *VARIED_FONT = "local glyphs = ' abcdefghijklmnopqrstuvwxyz.,!?-'"
						  " local widths, x = {}, 1"
						  " for k = 1, #glyphs do widths[k] = (k * 3) % 7 + 1 x = x + widths[k] + (k % 3) end"
						  " local d = vemo.image.newImageData(x, 11)"
						  " local at = 1"
						  " for k = 1, #glyphs do"
						  "   for i = 0, widths[k] - 1 do for y = 0, 10 do"
						  "     d:setPixel(at + i, y, 30 + 7 * k, 255 - 5 * k, (i * 40 + y * 20) % 256, 255)"
						  "   end end"
						  "   at = at + widths[k] + (k % 3)"
						  " end"
						  " fonts.varied = vemo.graphics.newImageFont(d, glyphs) ";

Font *fontNamed(Runtime &rt, const std::string &name)
{
	lua_getglobal(rt.L, "fonts");
	lua_getfield(rt.L, -1, name.c_str());
	Font *f = (Font *) ((vemo::UserdataProxy *) lua_touserdata(rt.L, -1))->data;
	lua_pop(rt.L, 2);
	return f;
}

// The fonts of every case: the built-in TrueType font at three sizes, one of them with a
// spacing factor (nothing in Lua changes it, but the widths honour it), and the image font.
std::vector<std::pair<std::string, Font *>> makeFonts(Runtime &rt)
{
	EXPECT_TRUE(rt.run("fonts = {} fonts.vera12 = vemo.graphics.newFont(12) fonts.vera7 = vemo.graphics.newFont(7)"
					   " fonts.vera23 = vemo.graphics.newFont(23) fonts.spaced = vemo.graphics.newFont(12) " +
					   std::string(VARIED_FONT)));
	std::vector<std::pair<std::string, Font *>> fonts;
	for (const char *name : {"vera12", "vera7", "vera23", "spaced", "varied"})
		fonts.push_back({name, fontNamed(rt, name)});
	fonts[3].second->setSpacing(1.37f);
	return fonts;
}

// The texts of the table: hand-picked shapes first, then seeded random ones.
std::vector<std::string> makeTexts()
{
	std::vector<std::string> texts = {
		"",
		" ",
		"a",
		"\n",
		"\n\n",
		"hello",
		"hello world",
		"the quick brown fox jumps over the lazy dog",
		"supercalifragilisticexpialidocious",
		"a supercalifragilisticexpialidocious word in the middle of a line",
		"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa b",
		"two  spaces   three    four     and tabs\tand\tmore",
		"   leading spaces",
		"trailing spaces   ",
		"trailing space ",
		" ",
		"     ",
		"line one\nline two\n\nline four\n",
		"\nstarts with a newline",
		"words\nand newlines mixed with long wordswithoutanyspaceatall\nend",
		"a b c d e f g h i j k l m n o p q r s t u v w x y z",
		"ab cd ef gh ij kl mn op qr st uv wx yz ab cd ef gh ij kl mn op",
		"x \n y \n z ",
		"end with newline and space\n ",
		"many short words. some, punctuation! and? dashes-here",
		std::string(300, 'm'),
		std::string(150, 'a') + " " + std::string(150, 'b') + " " + std::string(40, 'c'),
	};
	std::string high, all;
	for (int c = 128; c < 256; c++)
		high += (char) c;
	for (int c = 1; c < 256; c++)
		all += (char) c;
	texts.push_back(high);
	texts.push_back(all);
	texts.push_back("mixed " + high.substr(0, 40) + " and " + high.substr(60, 30) + " bytes");

	// Random texts over alphabets that stress different rules: letters only, words, runs
	// of spaces, newlines, and every byte but 0.
	std::mt19937 rng(20270101);
	const std::string alphabets[] = {
		"abcdefghijklmnopqrstuvwxyz",
		"abcdefghij      ",
		"abc  \n",
		"ab \n\n\n",
		"WMiil.   ",
	};
	for (int k = 0; k < 400; k++)
	{
		std::string t;
		int len = (int) (rng() % 160);
		if (k % 5 == 4)
		{
			for (int i = 0; i < len; i++)
				t += (char) (1 + rng() % 255);
		}
		else
		{
			const std::string &a = alphabets[k % 4 == 3 ? 4 : k % 4];
			for (int i = 0; i < len; i++)
				t += a[rng() % a.size()];
		}
		texts.push_back(t);
	}
	return texts;
}

// Limits: zero, negative, tiny, the widths that texts exactly fill, and the unbounded ones.
std::vector<float> limitsFor(const Font *font, const std::string &text)
{
	std::vector<float> limits = {0.0f, -1.0f, -1e30f, 0.5f, 1.0f, 7.0f, 25.0f, 60.0f, 100.0f, 157.5f, 320.0f,
								 1e9f, std::numeric_limits<float>::infinity(),
								 -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
	// Exactly the width of the whole text, of its first word or half, and just around them.
	std::string firstWord = text.substr(0, text.find(' '));
	for (const std::string &part : {text, firstWord, text.substr(0, text.size() / 2)})
	{
		float w = (float) font->getWidth(part);
		limits.push_back(w);
		limits.push_back(w - 1);
		limits.push_back(w + 1);
		limits.push_back(w - 0.25f);
	}
	return limits;
}

std::string show(const std::string &s)
{
	std::string out;
	for (unsigned char c : s)
	{
		if (c >= 32 && c < 127)
			out += (char) c;
		else
		{
			char buf[8];
			snprintf(buf, sizeof buf, "\\%d", c);
			out += buf;
		}
	}
	return out;
}

} // anonymous namespace

TEST(GraphicsWrap, GetWrapAnswersAsTheReferenceOnEveryCase)
{
	Runtime rt(false);
	ASSERT_TRUE(rt.run("assert(vemo.graphics.setMode(320, 240))"));
	auto fonts = makeFonts(rt);
	std::vector<std::string> texts = makeTexts();
	// getWrap takes the whole string, NUL bytes included.
	texts.push_back(std::string("nul\0in the middle", 18));
	texts.push_back(std::string("\0\0 \0", 4));

	long cases = 0;
	for (auto &f : fonts)
	{
		for (const std::string &t : texts)
		{
			for (float limit : limitsFor(f.second, t))
			{
				SCOPED_TRACE(f.first + " limit " + std::to_string(limit) + " text \"" + show(t) + "\"");
				int wantLines = -7, gotLines = -7;
				int want = reference::getWrap(f.second, t, limit, &wantLines);
				ASSERT_EQ(want, f.second->getWrap(t, limit, &gotLines));
				ASSERT_EQ(wantLines, gotLines);
				// Nothing is stored through a null count.
				ASSERT_EQ(want, f.second->getWrap(t, limit, nullptr));
				if (std::strlen(t.c_str()) == t.size())
				{
					int cLines = -7;
					ASSERT_EQ(want, f.second->getWrap(t.c_str(), limit, &cLines));
					ASSERT_EQ(wantLines, cLines);
				}
				cases++;
			}
		}
	}
	// The Lua method answers the same (0 and 0 for the empty text).
	Font *vera = fonts[0].second;
	for (const char *t : {"", "the quick brown fox", "a\nb c", "supercalifragilistic expialidocious"})
	{
		for (float limit : {0.0f, 40.0f, 100.0f})
		{
			int n = 0;
			int w = reference::getWrap(vera, t, limit, &n);
			lua_getglobal(rt.L, "fonts");
			lua_getfield(rt.L, -1, "vera12");
			lua_getfield(rt.L, -1, "getWrap");
			lua_insert(rt.L, -2);
			lua_pushstring(rt.L, t);
			lua_pushnumber(rt.L, limit);
			ASSERT_EQ(0, lua_pcall(rt.L, 3, 2, 0));
			EXPECT_EQ(w, lua_tointeger(rt.L, -2)) << t << " " << limit;
			EXPECT_EQ(n, lua_tointeger(rt.L, -1)) << t << " " << limit;
			lua_pop(rt.L, 3);
		}
	}
	RecordProperty("cases", (int) cases);
}

TEST(GraphicsWrap, PrintfBreaksTheReferenceLinesOnEveryCase)
{
	Runtime rt(false);
	ASSERT_TRUE(rt.run("assert(vemo.graphics.setMode(320, 240))"));
	auto fonts = makeFonts(rt);
	std::vector<std::string> texts = makeTexts();

	long cases = 0;
	for (auto &f : fonts)
	{
		for (const std::string &t : texts)
		{
			for (float limit : limitsFor(f.second, t))
			{
				SCOPED_TRACE(f.first + " limit " + std::to_string(limit) + " text \"" + show(t) + "\"");
				std::vector<reference::Line> want = reference::printfLines(f.second, t.c_str(), limit), got;
				f.second->wrapLines(t.c_str(), limit,
									[&](const std::string &line, float r) { got.push_back({line, r}); });
				ASSERT_EQ(want.size(), got.size());
				for (size_t i = 0; i < want.size(); i++)
				{
					ASSERT_EQ(want[i].text, got[i].text) << "line " << i;
					// Line numbers are floats that count up by 1: compared bit for bit.
					ASSERT_EQ(0, std::memcmp(&want[i].r, &got[i].r, sizeof(float))) << "line " << i;
				}
				cases++;
			}
		}
	}
	RecordProperty("cases", (int) cases);
}

TEST(GraphicsWrap, PrintfDrawsTheReferenceFramesOnEveryCase)
{
	// A tall screen, so that every line of a case lands on it.
	Runtime rt(false);
	ASSERT_TRUE(rt.run("assert(vemo.graphics.setMode(640, 1200))"));
	auto fonts = makeFonts(rt);
	std::vector<std::string> texts = makeTexts();
	vemo::graphics::sdl::Graphics *g = vemo::graphics::sdl::instance;
	ASSERT_NE(nullptr, g);
	SDL_Surface *screen = SDL_GetVideoSurface();
	// The dummy driver's screen has no padding: its rows lie back to back.
	ASSERT_EQ(screen->w * 2, screen->pitch);
	size_t size = (size_t) screen->pitch * screen->h;
	const std::vector<Uint8> blank(size, 0);
	std::vector<Uint8> want(size);

	std::mt19937 rng(7);
	const vemo::graphics::Graphics::AlignMode aligns[] = {
		vemo::graphics::Graphics::ALIGN_LEFT, vemo::graphics::Graphics::ALIGN_CENTER,
		vemo::graphics::Graphics::ALIGN_RIGHT};
	const float xs[] = {200.0f, 200.5f, 199.75f};
	const float ys[] = {3.0f, 2.5f, 0.3f};
	long frames = 0, lit = 0;
	for (auto &f : fonts)
	{
		g->setFont(f.second);
		for (size_t k = 0; k < texts.size(); k++)
		{
			const std::string &t = texts[k];
			std::vector<float> limits = limitsFor(f.second, t);
			// Every alignment on every text; a few limits per text keep the frames cheap.
			for (int n = 0; n < 3; n++)
			{
				float limit = limits[rng() % limits.size()];
				int a = (int) ((k + n) % 3);
				float x = xs[n], y = ys[n];
				SCOPED_TRACE(f.first + " align " + std::to_string(aligns[a]) + " limit " +
							 std::to_string(limit) + " text \"" + show(t) + "\"");
				std::memset(screen->pixels, 0, size);
				reference::drawPrintf(f.second, t.c_str(), x, y, limit, aligns[a]);
				std::memcpy(want.data(), screen->pixels, size);
				std::memset(screen->pixels, 0, size);
				g->printf(t.c_str(), x, y, limit, aligns[a]);
				if (std::memcmp(want.data(), screen->pixels, size) != 0)
				{
					// Where they differ, for the report.
					SDL_Surface *o = oracle();
					std::memcpy(o->pixels, want.data(), size);
					EXPECT_TRUE(sameFrame(o));
					SDL_FreeSurface(o);
					FAIL();
				}
				lit += std::memcmp(want.data(), blank.data(), size) != 0;
				frames++;
			}
		}
	}
	g->setFont(nullptr);
	// Most cases draw something: the comparison is not of blank frames.
	EXPECT_GT(lit, frames * 3 / 4);
	RecordProperty("frames", (int) frames);
}
