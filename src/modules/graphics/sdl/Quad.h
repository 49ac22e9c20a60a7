#ifndef VEMO_GRAPHICS_SDL_QUAD_H
#define VEMO_GRAPHICS_SDL_QUAD_H

#include "core/Object.h"

namespace vemo
{
namespace graphics
{
namespace sdl
{

// A rectangle of an image (the viewport), made for a source of a given size. Drawing
// reads only the viewport; the vertices with their texture coordinates are kept for
// what flips them.
class Quad : public Object
{
public:
	// In pixels of the source.
	struct Viewport
	{
		int x, y;
		int w, h;
	};

	struct Vertex
	{
		unsigned char r, g, b, a;
		float x, y; ///< pixels, from the viewport's corner
		float s, t; ///< texture coordinates, 0 to 1 across the source
	};

	// sw, sh: the source's size in pixels.
	Quad(const Viewport &v, int sw, int sh);
	virtual ~Quad() {}

	void refresh(const Viewport &v, int sw, int sh);
	void setViewport(const Viewport &v);
	Viewport getViewport() const { return viewport; }
	const Vertex *getVertices() const;
	void flip(bool x, bool y);

private:
	// Top-left, bottom-left, bottom-right, top-right.
	Vertex vertices[4];
	Viewport viewport;
	int sw, sh; ///< pixels, the source's size
};

} // sdl
} // graphics
} // vemo

#endif
