#include "graphics/sdl/Quad.h"

#include <cstring>
#include <utility>

namespace vemo
{
namespace graphics
{
namespace sdl
{

Quad::Quad(const Viewport &v, int sw, int sh)
	: sw(sw)
	, sh(sh)
{
	memset(vertices, 255, sizeof(vertices));
	refresh(v, sw, sh);
}

void Quad::refresh(const Viewport &v, int sw, int sh)
{
	viewport = v;

	vertices[0].x = 0;
	vertices[0].y = 0;
	vertices[1].x = 0;
	vertices[1].y = (float) v.h;
	vertices[2].x = (float) v.w;
	vertices[2].y = (float) v.h;
	vertices[3].x = (float) v.w;
	vertices[3].y = 0;

	// A source size of 0 gives infinite or NaN coordinates: they are never drawn with.
	float fw = (float) sw, fh = (float) sh;
	// The sums are taken in 64 bits so that extreme viewports cannot overflow.
	float right = (float) ((long long) v.x + v.w), bottom = (float) ((long long) v.y + v.h);
	vertices[0].s = (float) v.x / fw;
	vertices[0].t = (float) v.y / fh;
	vertices[1].s = (float) v.x / fw;
	vertices[1].t = bottom / fh;
	vertices[2].s = right / fw;
	vertices[2].t = bottom / fh;
	vertices[3].s = right / fw;
	vertices[3].t = (float) v.y / fh;
}

void Quad::setViewport(const Viewport &v)
{
	refresh(v, sw, sh);
}

const Quad::Vertex *Quad::getVertices() const
{
	return vertices;
}

void Quad::flip(bool x, bool y)
{
	auto swapTex = [this](int a, int b) {
		std::swap(vertices[a].s, vertices[b].s);
		std::swap(vertices[a].t, vertices[b].t);
	};
	if (x)
	{
		swapTex(0, 3);
		swapTex(1, 2);
	}
	if (y)
	{
		swapTex(0, 1);
		swapTex(2, 3);
	}
}

} // sdl
} // graphics
} // vemo
