#ifndef VEMO_GRAPHICS_SDL_GLYPH_H
#define VEMO_GRAPHICS_SDL_GLYPH_H

#include "font/GlyphData.h"
#include "graphics/Drawable.h"
#include "graphics/Volatile.h"
#include "graphics/sdl/Screen.h"
#include "graphics/sdl/SourceSurface.h"

namespace vemo
{
namespace graphics
{
namespace sdl
{

// One character of a font, ready to blit: a 32-bit surface of its GlyphData's bitmap.
class Glyph : public Drawable, public Volatile
{
public:
	// screen is null when the renderer had no screen: such a glyph never draws.
	Glyph(font::GlyphData *data, Screen *screen);
	virtual ~Glyph();

	// Only ever called unturned and unscaled: angle and scales are not looked at.
	void draw(float x, float y, float angle, float sx, float sy, float ox, float oy) const override;

	bool loadVolatile() override;
	void unloadVolatile() override;

	bool load() { return loadVolatile(); }
	void unload() { unloadVolatile(); }

	float getWidth() const { return width; }   ///< pixels
	float getHeight() const { return height; } ///< pixels

private:
	font::GlyphData *data;
	float width;  ///< pixels, of the bitmap
	float height; ///< pixels
	Screen *screen;
	// The bitmap, padded on the right with transparent columns to a multiple of 8 pixels.
	SourceSurface surface;
};

} // sdl
} // graphics
} // vemo

#endif
