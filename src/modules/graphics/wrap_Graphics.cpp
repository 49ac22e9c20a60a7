#include "graphics/wrap_Graphics.h"

#include "boot/embedded.h"
#include "filesystem/File.h"
#include "filesystem/FileData.h"
#include "graphics/sdl/Coordinates.h"
#include "graphics/sdl/Graphics.h"
#include "graphics/wrap_Font.h"
#include "graphics/wrap_Image.h"
#include "graphics/wrap_Quad.h"

#include <cmath>
#include <thread>

VEMO_EMBEDDED(graphics_lua)

namespace vemo
{
namespace graphics
{

using sdl::instance;

namespace
{

// The program's main thread, taken before any game code runs. The screen, the current font
// and SDL's video are not safe to touch from two threads at once, so a thread's Lua state
// gets the module's functions but may not call them.
const std::thread::id mainThread = std::this_thread::get_id();

void checkMainThread(lua_State *L)
{
	if (std::this_thread::get_id() != mainThread)
		luaL_error(L, "The graphics module can only be used from the main thread.");
}

// The renderer. Its proxy in vemo._modules keeps it alive, but a script can drop that
// proxy: then the module's functions must fail instead of using a destroyed renderer.
sdl::Graphics *renderer(lua_State *L)
{
	checkMainThread(L);
	if (instance == nullptr || !luax_holdsmodule(L, "graphics", instance))
		luaL_error(L, "The graphics module has been unloaded.");
	return instance;
}

// The name a map answered last, and its answer. A game names the same mode call after
// call: one comparison with the map's own name then stands for a search of the map. Per
// thread, as a thread's state reads its argument before it is refused.
template <typename E>
struct LastConstant
{
	const char *name = nullptr; // the map's own text for value, which lives for ever
	E value;
};

template <typename E>
bool findConstant(const char *name, E &value, LastConstant<E> &last)
{
	if (last.name != nullptr && Graphics::DrawModeMap::streq(last.name, name))
	{
		value = last.value;
		return true;
	}
	if (!Graphics::getConstant(name, value))
		return false;
	const char *own = nullptr;
	if (Graphics::getConstant(value, own))
	{
		last.name = own;
		last.value = value;
	}
	return true;
}

thread_local LastConstant<Graphics::DrawMode> lastdrawmode;
thread_local LastConstant<Graphics::AlignMode> lastalignmode;

Graphics::DrawMode checkDrawMode(lua_State *L, int idx)
{
	const char *name = luaL_checkstring(L, idx);
	Graphics::DrawMode mode;
	if (!findConstant(name, mode, lastdrawmode))
		luaL_error(L, "Incorrect draw mode %s", name);
	return mode;
}

// A Lua number narrowed to float and cut toward zero to an int; finite turns false for
// a number that has no place on the screen (NaN, infinities).
int checkInt(lua_State *L, int idx, bool &finite)
{
	float f = (float) luaL_checknumber(L, idx);
	finite = finite && std::isfinite(f);
	return sdl::toInt(f);
}

// Numbers first, first + 1 ... narrowed to float, each a number or a Lua error.
template <int N>
void checkFloats(lua_State *L, int first, float (&out)[N])
{
	// Unrolled, as the hand-written reads were: line and point are called thousands of
	// times a frame.
#pragma GCC unroll 8
	for (int i = 0; i < N; i++)
		out[i] = (float) luaL_checknumber(L, first + i);
}

// Three colour components from first on (0 to 255; the renderer keeps their low 8 bits).
void checkRgb(lua_State *L, int first, int &r, int &g, int &b)
{
	r = (int) luaL_checkinteger(L, first);
	g = (int) luaL_checkinteger(L, first + 1);
	b = (int) luaL_checkinteger(L, first + 2);
}

// The turn (radians), scales and origin (pixels) of a draw, from first on. Most draws give
// a position only: when the stack ends before first, the rest is not looked at.
struct Transform
{
	float angle = 0, sx = 1, sy = 1, ox = 0, oy = 0;
};

Transform optTransform(lua_State *L, int first)
{
	Transform t;
	if (lua_gettop(L) >= first)
	{
		t.angle = (float) luaL_optnumber(L, first, 0);
		t.sx = (float) luaL_optnumber(L, first + 1, 1);
		t.sy = (float) luaL_optnumber(L, first + 2, t.sx);
		t.ox = (float) luaL_optnumber(L, first + 3, 0);
		t.oy = (float) luaL_optnumber(L, first + 4, 0);
	}
	return t;
}

// A Font from the FontData at 1 (a Lua error for anything else), count 1.
sdl::Font *fontFromData(lua_State *L)
{
	font::FontData *data = luax_checktype<font::FontData>(L, 1, "FontData", FONT_FONT_DATA_T);
	sdl::Font *font = nullptr;
	sdl::Graphics *r = renderer(L);
	luax_catchexcept(L, [&]() { font = r->newFont(data); });
	if (font == nullptr)
		luaL_error(L, "Could not load font.");
	return font;
}

// The font-source steps shared by newFont1 and setFont1: argument 1 (a file name, a File,
// font-file or image Data, a Rasterizer or FontData) and argument 2 (size or glyphs)
// become a new Font with count 1.
sdl::Font *fontFromArguments(lua_State *L)
{
	if (lua_isstring(L, 1))
		luax_strtofile(L, 1);

	if (luax_istype(L, 1, FILESYSTEM_FILE_T))
	{
		filesystem::File *file = luax_totype<filesystem::File>(L, 1, "File", FILESYSTEM_FILE_T);
		filesystem::FileData *data = nullptr;
		luax_catchexcept(L, [&]() { data = file->read(-1); });
		if (data == nullptr)
			luaL_error(L, "Could not read file.");
		lua_remove(L, 1);
		// Under the FileData type, whose metatable collects it: the bytes are released
		// once the rasteriser made from them lets go.
		luax_register_type(L, "FileData", nullptr);
		luax_newtype(L, "FileData", FILESYSTEM_FILE_DATA_T, (Object *) (Data *) data, true);
		lua_insert(L, 1);
	}

	if (luax_istype(L, 1, DATA_T) && !luax_istype(L, 1, FONT_FONT_DATA_T))
	{
		int idx[] = {1, 2};
		luax_convobj(L, idx, 2, "font", "newRasterizer");
	}

	if (luax_istype(L, 1, FONT_RASTERIZER_T))
		luax_convobj(L, 1, "font", "newFontData");

	return fontFromData(L);
}

void pushFont(lua_State *L, sdl::Font *font)
{
	luax_newtype(L, "Font", GRAPHICS_FONT_T, (Object *) font, true);
}

} // anonymous namespace

int w_checkMode(lua_State *L)
{
	int w = (int) luaL_checkinteger(L, 1);
	int h = (int) luaL_checkinteger(L, 2);
	bool fs = luax_optboolean(L, 3, false);
	luax_pushboolean(L, renderer(L)->checkMode(w, h, fs));
	return 1;
}

int w_setMode(lua_State *L)
{
	int w = (int) luaL_checkinteger(L, 1);
	int h = (int) luaL_checkinteger(L, 2);
	bool fs = luax_optboolean(L, 3, false);
	bool vsync = luax_optboolean(L, 4, true);
	int fsaa = (int) luaL_optinteger(L, 5, 0);
	luax_pushboolean(L, renderer(L)->setMode(w, h, fs, vsync, fsaa));
	return 1;
}

int w_newImage(lua_State *L)
{
	if (lua_isstring(L, 1))
		luax_strtofile(L, 1);

	if (luax_istype(L, 1, FILESYSTEM_FILE_T)
		|| (luax_istype(L, 1, DATA_T) && !luax_istype(L, 1, IMAGE_IMAGE_DATA_T)))
		luax_convobj(L, 1, "image", "newImageData");

	image::ImageData *data = luax_checktype<image::ImageData>(L, 1, "ImageData", IMAGE_IMAGE_DATA_T);
	sdl::Graphics *r = renderer(L);
	sdl::Image *image = nullptr;
	luax_catchexcept(L, [&]() { image = r->newImage(data); });
	if (image == nullptr)
		return luaL_error(L, "Could not load image.");
	luax_newtype(L, "Image", GRAPHICS_IMAGE_T, (Object *) image, true);
	return 1;
}

int w_draw(lua_State *L)
{
	checkMainThread(L);
	Drawable *drawable = luax_checktype<Drawable>(L, 1, "Drawable", GRAPHICS_DRAWABLE_T);
	float x = (float) luaL_optnumber(L, 2, 0);
	float y = (float) luaL_optnumber(L, 3, 0);
	Transform t = optTransform(L, 4);
	drawable->draw(x, y, t.angle, t.sx, t.sy, t.ox, t.oy);
	return 0;
}

int w_present(lua_State *L)
{
	renderer(L)->present();
	return 0;
}

int w_clear(lua_State *L)
{
	renderer(L)->clear();
	return 0;
}

int w_setBackgroundColor(lua_State *L)
{
	int r, g, b;
	checkRgb(L, 1, r, g, b);
	renderer(L)->setBackgroundColor(r, g, b);
	return 0;
}

int w_setColor(lua_State *L)
{
	int r, g, b;
	checkRgb(L, 1, r, g, b);
	int a = (int) luaL_optinteger(L, 4, 255);
	renderer(L)->setColor(r, g, b, a);
	return 0;
}

int w_rectangle(lua_State *L)
{
	Graphics::DrawMode mode = checkDrawMode(L, 1);
	bool finite = true;
	int x = checkInt(L, 2, finite);
	int y = checkInt(L, 3, finite);
	int w = checkInt(L, 4, finite);
	int h = checkInt(L, 5, finite);
	sdl::Graphics *r = renderer(L);
	if (finite)
		r->rectangle(mode, x, y, w, h);
	return 0;
}

int w_circle(lua_State *L)
{
	Graphics::DrawMode mode = checkDrawMode(L, 1);
	bool finite = true;
	int x = checkInt(L, 2, finite);
	int y = checkInt(L, 3, finite);
	int radius = checkInt(L, 4, finite);
	// Not used, so whatever it holds does not stop the circle.
	bool unused = true;
	int segments = checkInt(L, 5, unused);
	sdl::Graphics *r = renderer(L);
	if (finite)
		r->circle(mode, x, y, radius, segments);
	return 0;
}

int w_line(lua_State *L)
{
	int n = lua_gettop(L);
	if (n == 1 || n > 4)
		return renderer(L)->polyline(L);
	float p[4];
	checkFloats(L, 1, p);
	renderer(L)->line(p[0], p[1], p[2], p[3]);
	return 0;
}

int w_point(lua_State *L)
{
	float p[2];
	checkFloats(L, 1, p);
	renderer(L)->point(p[0], p[1]);
	return 0;
}

int w_triangle(lua_State *L)
{
	Graphics::DrawMode mode = checkDrawMode(L, 1);
	float p[6];
	checkFloats(L, 2, p);
	renderer(L)->triangle(mode, p[0], p[1], p[2], p[3], p[4], p[5]);
	return 0;
}

int w_polygon(lua_State *L)
{
	return renderer(L)->polygon(L);
}

int w_setCaption(lua_State *L)
{
	const char *caption = luaL_checkstring(L, 1);
	renderer(L)->setCaption(caption);
	return 0;
}

int w_isCreated(lua_State *L)
{
	luax_pushboolean(L, renderer(L)->isCreated());
	return 1;
}

int w_newQuad(lua_State *L)
{
	int x = (int) luaL_checkinteger(L, 1);
	int y = (int) luaL_checkinteger(L, 2);
	int w = (int) luaL_checkinteger(L, 3);
	int h = (int) luaL_checkinteger(L, 4);
	int sw = (int) luaL_checkinteger(L, 5);
	int sh = (int) luaL_checkinteger(L, 6);
	sdl::Graphics *r = renderer(L);
	sdl::Quad *quad = nullptr;
	luax_catchexcept(L, [&]() { quad = r->newQuad(x, y, w, h, sw, sh); });
	if (quad == nullptr)
		return luaL_error(L, "Could not create frame.");
	luax_newtype(L, "Quad", GRAPHICS_QUAD_T, (Object *) quad, true);
	return 1;
}

int w_drawq(lua_State *L)
{
	checkMainThread(L);
	sdl::Image *image = luax_checkimage(L, 1);
	sdl::Quad *quad = luax_checkframe(L, 2);
	float x = (float) luaL_checknumber(L, 3);
	float y = (float) luaL_checknumber(L, 4);
	Transform t = optTransform(L, 5);
	image->drawq(quad, x, y, t.angle, t.sx, t.sy, t.ox, t.oy);
	return 0;
}

int w_setFont1(lua_State *L)
{
	lua_Integer size = luaL_optinteger(L, 2, 12);
	sdl::Graphics *r = renderer(L);

	if (luax_istype(L, 1, GRAPHICS_FONT_T))
	{
		r->setFont(luax_totype<sdl::Font>(L, 1, "Font", GRAPHICS_FONT_T));
		return 0;
	}

	lua_settop(L, 1);
	lua_pushinteger(L, size);
	sdl::Font *font = fontFromArguments(L);
	// The reference the font was made with goes to the renderer: it is the only one, so
	// the font dies when another replaces it.
	r->setFont(font);
	font->release();
	return 0;
}

int w_getFont(lua_State *L)
{
	sdl::Font *font = renderer(L)->getFont();
	if (font == nullptr)
		return 0;
	font->retain();
	pushFont(L, font);
	return 1;
}

int w_newFont1(lua_State *L)
{
	// An absent second argument reads as nil, never as a value pushed above it.
	lua_settop(L, 2);
	pushFont(L, fontFromArguments(L));
	return 1;
}

int w_newImageFont(lua_State *L)
{
	lua_settop(L, 2);

	if (lua_isstring(L, 1) || luax_istype(L, 1, FILESYSTEM_FILE_T)
		|| (luax_istype(L, 1, DATA_T) && !luax_istype(L, 1, IMAGE_IMAGE_DATA_T)))
		luax_convobj(L, 1, "image", "newImageData");

	if (luax_istype(L, 1, IMAGE_IMAGE_DATA_T))
	{
		int idx[] = {1, 2};
		luax_convobj(L, idx, 2, "font", "newRasterizer");
	}

	if (luax_istype(L, 1, FONT_RASTERIZER_T))
		luax_convobj(L, 1, "font", "newFontData");

	pushFont(L, fontFromData(L));
	return 1;
}

int w_print1(lua_State *L)
{
	const char *str = luaL_checkstring(L, 1);
	float x = (float) luaL_checknumber(L, 2);
	float y = (float) luaL_checknumber(L, 3);
	float angle = (float) luaL_optnumber(L, 4, 0);
	float sx = (float) luaL_optnumber(L, 5, 1);
	float sy = (float) luaL_optnumber(L, 6, sx);
	sdl::Graphics *r = renderer(L);

	int n = lua_gettop(L);
	if (n < 3 || n > 6)
		return luaL_error(L, "Incorrect number of parameters");
	luax_catchexcept(L, [&]() {
		switch (n)
		{
		case 3:
			r->print(str, x, y);
			break;
		case 4:
			r->print(str, x, y, angle);
			break;
		case 5:
			r->print(str, x, y, angle, sx);
			break;
		default:
			r->print(str, x, y, angle, sx, sy);
			break;
		}
	});
	return 0;
}

int w_printf1(lua_State *L)
{
	const char *str = luaL_checkstring(L, 1);
	float x = (float) luaL_checknumber(L, 2);
	float y = (float) luaL_checknumber(L, 3);
	float limit = (float) luaL_checknumber(L, 4);

	Graphics::AlignMode align = Graphics::ALIGN_LEFT;
	if (lua_gettop(L) > 4)
	{
		const char *name = luaL_checkstring(L, 5);
		if (!findConstant(name, align, lastalignmode))
			return luaL_error(L, "Incorrect alignment: %s", name);
	}

	sdl::Graphics *r = renderer(L);
	luax_catchexcept(L, [&]() { r->printf(str, x, y, limit, align); });
	return 0;
}

static const luaL_Reg functions[] = {
	{"checkMode", w_checkMode},
	{"setMode", w_setMode},
	{"newImage", w_newImage},
	{"draw", w_draw},
	{"present", w_present},
	{"clear", w_clear},
	{"setBackgroundColor", w_setBackgroundColor},
	{"setColor", w_setColor},
	{"rectangle", w_rectangle},
	{"circle", w_circle},
	{"line", w_line},
	{"point", w_point},
	{"triangle", w_triangle},
	{"polygon", w_polygon},
	{"setCaption", w_setCaption},
	{"isCreated", w_isCreated},
	{"newQuad", w_newQuad},
	{"drawq", w_drawq},
	{"setFont1", w_setFont1},
	{"getFont", w_getFont},
	{"newFont1", w_newFont1},
	{"newImageFont", w_newImageFont},
	{"print1", w_print1},
	{"printf1", w_printf1},
	{nullptr, nullptr},
};

static const lua_CFunction types[] = {
	luaopen_image,
	luaopen_frame,
	luaopen_font,
	nullptr,
};

} // graphics
} // vemo

using namespace vemo;

extern "C" int luaopen_vemo_graphics(lua_State *L)
{
	luax_moduleinstance(L, graphics::sdl::instance, [] { return new graphics::sdl::Graphics(); });

	luax_register_module(L, WrappedModule(graphics::sdl::instance, "graphics", MODULE_T, graphics::functions, graphics::types));

	const char *script = (const char *) embedded::graphics_lua;
	if (luaL_loadbuffer(L, script, embedded::graphics_lua_size, "graphics.lua") == 0)
		lua_call(L, 0, 0);
	return 0;
}
