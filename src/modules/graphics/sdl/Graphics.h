#ifndef VEMO_GRAPHICS_SDL_GRAPHICS_H
#define VEMO_GRAPHICS_SDL_GRAPHICS_H

#include "font/FontData.h"
#include "graphics/Graphics.h"
#include "graphics/sdl/Font.h"
#include "graphics/sdl/Image.h"
#include "graphics/sdl/Quad.h"
#include "graphics/sdl/Screen.h"
#include "image/ImageData.h"

extern "C" {
#include <lua.h>
}

#include <SDL/SDL.h>

namespace vemo
{
namespace graphics
{
namespace sdl
{

// The renderer: software drawing on the one 16-bit SDL video surface.
class Graphics : public graphics::Graphics
{
public:
	// Throws Exception when SDL's video subsystem cannot start.
	Graphics();
	virtual ~Graphics();

	const char *getName() const override;

	bool checkMode(int width, int height, bool fullscreen); ///< pixels
	// width and height in pixels; vsync and fsaa are accepted and have no effect.
	bool setMode(int width, int height, bool fullscreen, bool vsync, int fsaa);
	bool isCreated() const;
	void setCaption(const char *caption);

	// 0 to 255 each: the low 8 bits of each value are kept.
	void setColor(int r, int g, int b, int a);
	void setBackgroundColor(int r, int g, int b);

	void clear();
	void present();

	// The screen, or null.
	SDL_Surface *getSurface() const;

	// The current font, not retained.
	Font *getFont() const;
	// Makes font (possibly null) current; the renderer holds one reference to it.
	void setFont(Font *font);

	Image *newImage(image::ImageData *data);
	Quad *newQuad(int x, int y, int w, int h, int sw, int sh);
	Font *newFont(font::FontData *data);

	// Every coordinate, size and radius below is in pixels.
	void point(float x, float y);
	void line(float x1, float y1, float x2, float y2);
	// Reads a series of numbers or one table from the Lua stack (raising Lua errors).
	int polyline(lua_State *L);
	void rectangle(DrawMode mode, int x, int y, int w, int h);
	// segments is accepted and not used.
	void circle(DrawMode mode, int x, int y, int radius, int segments);
	void triangle(DrawMode mode, float x1, float y1, float x2, float y2, float x3, float y3);
	// Reads the mode and a series of numbers or one table from the Lua stack.
	int polygon(lua_State *L);

	// Split into lines at each newline byte.
	void print(const char *s, float x, float y);
	// One line each, newlines drawn as glyphs; angle in radians.
	void print(const char *s, float x, float y, float angle);
	void print(const char *s, float x, float y, float angle, float sx);
	void print(const char *s, float x, float y, float angle, float sx, float sy);
	// Wrapped at spaces to limit (pixels) and aligned within it.
	void printf(const char *s, float x, float y, float limit, AlignMode align);

private:
	struct Colour
	{
		Uint8 r, g, b, a;
	};

	// The screen holder for images and glyphs made now: null while there is no screen.
	Screen *currentScreen() const;
	// The y (pixels) of line number r of a text printed at y.
	float lineY(float r, float y) const;

	Colour colour;
	Colour background;
	int width;  ///< pixels, of the screen
	int height; ///< pixels, of the screen
	// Always there; its surface is the screen, or null.
	Screen *screen;
	Font *font;
};

// The process's one renderer, or null.
extern Graphics *instance;

} // sdl
} // graphics
} // vemo

#endif
