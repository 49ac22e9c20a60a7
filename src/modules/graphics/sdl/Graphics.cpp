#include "graphics/sdl/Graphics.h"

#include "core/Exception.h"
#include "graphics/sdl/Box.h"
#include "graphics/sdl/Coordinates.h"
#include "core/runtime.h"

extern "C" {
#include <lauxlib.h>
}

#include <SDL/SDL_gfxPrimitives.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vemo
{
namespace graphics
{
namespace sdl
{

Graphics *instance = nullptr;

namespace
{
bool bothFinite(float a, float b)
{
	return std::isfinite(a) && std::isfinite(b);
}

// SDL 1.2 keeps positions and sizes of rectangles in 16 bits and the pitch of a 16-bit
// surface must fit them too: no screen side may be larger than this.
const int MAX_SCREEN_SIDE = 32767;
} // anonymous namespace

Graphics::Graphics()
	: width(0)
	, height(0)
	, screen(new Screen())
	, font(nullptr)
{
	static char centered[] = "SDL_VIDEO_CENTERED=center";
	putenv(centered);

	colour = {255, 255, 255, 255};
	background = {0, 0, 0, 255};

	if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0)
	{
		screen->release();
		throw Exception("%s", SDL_GetError());
	}
}

Graphics::~Graphics()
{
	setFont(nullptr);
	// Images and glyphs that outlive the renderer keep the holder: they must see no screen.
	screen->setSurface(nullptr);
	screen->release();
	SDL_QuitSubSystem(SDL_INIT_VIDEO);
	luax_forgetinstance(instance, this);
}

const char *Graphics::getName() const
{
	return "vemo.graphics.sdl";
}

bool Graphics::checkMode(int width, int height, bool fullscreen)
{
	if (width < 0 || height < 0 || width > MAX_SCREEN_SIDE || height > MAX_SCREEN_SIDE)
		return false;
	Uint32 flags = fullscreen ? SDL_FULLSCREEN : 0;
	return SDL_VideoModeOK(width, height, 16, flags) > 15;
}

bool Graphics::setMode(int width, int height, bool fullscreen, bool vsync, int fsaa)
{
	// SDL refuses a negative side itself, in its own words, and takes a side of 0 for the
	// current one; a side it would take but that 16-bit rectangles cannot hold is refused
	// here.
	if (width > MAX_SCREEN_SIDE || height > MAX_SCREEN_SIDE)
	{
		screen->setSurface(nullptr);
		fprintf(stderr, "Could not set video mode: Invalid size %dx%d\n", width, height);
		return false;
	}

	Uint32 flags = fullscreen ? SDL_FULLSCREEN : 0;
	SDL_Surface *s = SDL_SetVideoMode(width, height, 16, flags);
	screen->setSurface(s);
	if (s == nullptr)
	{
		fprintf(stderr, "Could not set video mode: %s\n", SDL_GetError());
		return false;
	}
	// A side of 0 asks SDL for the current one: the screen is as large as the surface.
	this->width = s->w;
	this->height = s->h;
	return true;
}

bool Graphics::isCreated() const
{
	return screen->getSurface() != nullptr;
}

void Graphics::setCaption(const char *caption)
{
	SDL_WM_SetCaption(caption, nullptr);
}

void Graphics::setColor(int r, int g, int b, int a)
{
	colour.r = (Uint8) r;
	colour.g = (Uint8) g;
	colour.b = (Uint8) b;
	colour.a = (Uint8) a;
}

void Graphics::setBackgroundColor(int r, int g, int b)
{
	background.r = (Uint8) r;
	background.g = (Uint8) g;
	background.b = (Uint8) b;
	background.a = 255;
}

void Graphics::clear()
{
	SDL_Surface *s = screen->getSurface();
	if (s == nullptr)
		return;
	// The box includes both corners and is clipped: the whole screen is filled.
	box(s, 0, 0, cut16(width), cut16(height), background.r, background.g, background.b, background.a);
}

void Graphics::present()
{
	SDL_Surface *s = screen->getSurface();
	if (s != nullptr)
		SDL_Flip(s);
}

SDL_Surface *Graphics::getSurface() const
{
	return screen->getSurface();
}

Screen *Graphics::currentScreen() const
{
	return screen->getSurface() != nullptr ? screen : nullptr;
}

Font *Graphics::getFont() const
{
	return font;
}

void Graphics::setFont(Font *f)
{
	// Retained first: setting the current font again must not destroy it.
	if (f != nullptr)
		f->retain();
	if (font != nullptr)
		font->release();
	font = f;
}

Image *Graphics::newImage(image::ImageData *data)
{
	return new Image(data, currentScreen());
}

Quad *Graphics::newQuad(int x, int y, int w, int h, int sw, int sh)
{
	Quad::Viewport v = {x, y, w, h};
	return new Quad(v, sw, sh);
}

Font *Graphics::newFont(font::FontData *data)
{
	return new Font(data, currentScreen());
}

// --- primitives -----------------------------------------------------------------------

void Graphics::point(float x, float y)
{
	SDL_Surface *s = screen->getSurface();
	// Coordinates that are no number have no place on the screen.
	if (s == nullptr || !bothFinite(x, y))
		return;
	pixelRGBA(s, toSint16(x), toSint16(y), colour.r, colour.g, colour.b, colour.a);
}

void Graphics::line(float x1, float y1, float x2, float y2)
{
	SDL_Surface *s = screen->getSurface();
	if (s == nullptr || !bothFinite(x1, y1) || !bothFinite(x2, y2))
		return;
	lineRGBA(s, toSint16(x1), toSint16(y1), toSint16(x2), toSint16(y2), colour.r, colour.g,
			 colour.b, colour.a);
}

int Graphics::polyline(lua_State *L)
{
	if (screen->getSurface() == nullptr)
		return 0;

	int n = lua_gettop(L);
	bool table = false;
	if (n == 1)
	{
		if (!lua_istable(L, 1))
			return luaL_error(L, "Function requires a table or series of numbers");
		n = (int) lua_objlen(L, 1);
		table = true;
	}
	if (n % 2 != 0)
		return luaL_error(L, "Number of vertices must be a multiple of two");

	if (!table)
	{
		for (int i = 3; i < n; i += 2)
		{
			line((float) lua_tonumber(L, i - 2), (float) lua_tonumber(L, i - 1),
				 (float) lua_tonumber(L, i), (float) lua_tonumber(L, i + 1));
		}
		return 0;
	}

	// Values are taken in traversal order, two per point; the traversal may end between
	// the two values of a pair.
	float px = 0, py = 0, x = 0;
	int got = 0;
	lua_pushnil(L);
	while (lua_next(L, 1) != 0)
	{
		float v = (float) lua_tonumber(L, -1);
		lua_pop(L, 1);
		if (got % 2 == 0)
		{
			x = v;
		}
		else if (got == 1)
		{
			px = x;
			py = v;
		}
		else
		{
			line(px, py, x, v);
			px = x;
			py = v;
		}
		got++;
	}
	return 0;
}

void Graphics::rectangle(DrawMode mode, int x, int y, int w, int h)
{
	SDL_Surface *s = screen->getSurface();
	if (s == nullptr)
		return;
	// Both corners belong to the shape, added in 16 bits like every coordinate.
	Sint16 x1 = cut16(x), y1 = cut16(y);
	Sint16 x2 = cut16(x1 + cut16(w)), y2 = cut16(y1 + cut16(h));
	if (mode == DRAW_LINE)
		rectangleRGBA(s, x1, y1, x2, y2, colour.r, colour.g, colour.b, colour.a);
	else if (mode == DRAW_FILL)
		box(s, x1, y1, x2, y2, colour.r, colour.g, colour.b, colour.a);
}

void Graphics::circle(DrawMode mode, int x, int y, int radius, int segments)
{
	SDL_Surface *s = screen->getSurface();
	if (s == nullptr)
		return;
	if (mode == DRAW_LINE)
		circleRGBA(s, cut16(x), cut16(y), cut16(radius), colour.r, colour.g, colour.b, colour.a);
	else if (mode == DRAW_FILL)
		filledCircleRGBA(s, cut16(x), cut16(y), cut16(radius), colour.r, colour.g, colour.b,
						 colour.a);
}

void Graphics::triangle(DrawMode mode, float x1, float y1, float x2, float y2, float x3, float y3)
{
	SDL_Surface *s = screen->getSurface();
	if (s == nullptr || !bothFinite(x1, y1) || !bothFinite(x2, y2) || !bothFinite(x3, y3))
		return;
	if (mode == DRAW_LINE)
		trigonRGBA(s, toSint16(x1), toSint16(y1), toSint16(x2), toSint16(y2), toSint16(x3),
				   toSint16(y3), colour.r, colour.g, colour.b, colour.a);
	else if (mode == DRAW_FILL)
		filledTrigonRGBA(s, toSint16(x1), toSint16(y1), toSint16(x2), toSint16(y2), toSint16(x3),
						 toSint16(y3), colour.r, colour.g, colour.b, colour.a);
}

int Graphics::polygon(lua_State *L)
{
	int n = lua_gettop(L);
	if (n < 2)
		return luaL_error(L, "Error: function needs at least two parameters.");

	const char *name = luaL_checkstring(L, 1);
	DrawMode mode;
	if (!getConstant(name, mode))
		return luaL_error(L, "Invalid draw mode: %s", name);

	int c = 0;
	bool table = false;
	if (lua_type(L, 2) == LUA_TNUMBER)
	{
		c = n - 1;
		if (c < 6)
			return luaL_error(L, "Error: function requires at least 3 vertices.");
		if (c % 2 != 0)
			return luaL_error(L, "Error: number of vertices must be a multiple of two.");
	}
	else if (lua_istable(L, 2))
	{
		c = (int) lua_objlen(L, 2);
		if (c % 2 != 0)
			return luaL_error(L, "Error: number of vertices must be a multiple of two.");
		table = true;
	}
	else
		return luaL_error(L, "Error: number type or table expected.");

	// Lua-owned scratch space: it is collected even when Lua unwinds past us.
	int count = c / 2;
	Sint16 *xs = (Sint16 *) lua_newuserdata(L, sizeof(Sint16) * 2 * (count > 0 ? count : 1));
	Sint16 *ys = xs + (count > 0 ? count : 1);
	int stored = 0;

	if (!table)
	{
		for (int i = 0; i < count; i++)
		{
			xs[i] = cut16((int) lua_tointeger(L, 2 + 2 * i));
			ys[i] = cut16((int) lua_tointeger(L, 3 + 2 * i));
		}
		stored = count;
	}
	else
	{
		// The traversal may yield more values than the table's length (entries outside its
		// list part): those find no place and are left out.
		int got = 0;
		lua_pushnil(L);
		while (lua_next(L, 2) != 0)
		{
			Sint16 v = cut16((int) lua_tointeger(L, -1));
			lua_pop(L, 1);
			int i = got / 2;
			if (i < count)
			{
				if (got % 2 == 0)
					xs[i] = v;
				else
				{
					ys[i] = v;
					stored = i + 1;
				}
			}
			got++;
		}
	}

	SDL_Surface *s = screen->getSurface();
	if (s == nullptr)
		return 0;
	if (mode == DRAW_LINE)
		polygonRGBA(s, xs, ys, stored, colour.r, colour.g, colour.b, colour.a);
	else if (mode == DRAW_FILL)
		filledPolygonRGBA(s, xs, ys, stored, colour.r, colour.g, colour.b, colour.a);
	return 0;
}

// --- text -----------------------------------------------------------------------------

float Graphics::lineY(float r, float y) const
{
	// Each step in single precision, in this order: the step is the font's height in
	// pixels up to float rounding.
	float a = r * font->getHeight();
	float b = a * font->getLineHeight();
	return b + y;
}

void Graphics::print(const char *s, float x, float y)
{
	if (font == nullptr)
		return;

	std::string text(s);
	if (text.find('\n') == std::string::npos)
	{
		font->print(text, x, y);
		return;
	}

	// Empty lines print nothing but take their line number; a final newline adds none.
	std::string line;
	int r = 0;
	for (char c : text)
	{
		if (c == '\n')
		{
			font->print(line, x, lineY((float) r, y));
			line.clear();
			r++;
		}
		else
			line += c;
	}
	if (!line.empty())
		font->print(line, x, lineY((float) r, y));
}

void Graphics::print(const char *s, float x, float y, float angle)
{
	if (font != nullptr)
		font->print(s, x, y, angle, 1, 1);
}

void Graphics::print(const char *s, float x, float y, float angle, float sx)
{
	if (font != nullptr)
		font->print(s, x, y, angle, sx, sx);
}

void Graphics::print(const char *s, float x, float y, float angle, float sx, float sy)
{
	if (font != nullptr)
		font->print(s, x, y, angle, sx, sy);
}

void Graphics::printf(const char *s, float x, float y, float limit, AlignMode align)
{
	if (font == nullptr)
		return;

	auto emit = [&](const std::string &t, float r) {
		float ly = lineY(r, y);
		if (align == ALIGN_CENTER)
		{
			float w = (float) font->getWidth(t);
			float left = (limit - w) / 2 + x;
			font->print(t, (float) std::ceil((double) left), (float) std::ceil((double) ly));
		}
		else if (align == ALIGN_RIGHT)
		{
			float w = (float) font->getWidth(t);
			font->print(t, (limit - w) + x, ly);
		}
		else
			font->print(t, x, ly);
	};

	font->wrapLines(s, limit, emit);
}

} // sdl
} // graphics
} // vemo
