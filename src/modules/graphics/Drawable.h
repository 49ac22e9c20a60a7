#ifndef VEMO_GRAPHICS_DRAWABLE_H
#define VEMO_GRAPHICS_DRAWABLE_H

#include "core/Object.h"

namespace vemo
{
namespace graphics
{

// Anything vemo.graphics.draw can put on the screen.
class Drawable : public Object
{
public:
	virtual ~Drawable() {}
	// At x, y (pixels), turned by angle (radians), scaled by sx, sy, shifted by the origin
	// ox, oy (pixels).
	virtual void draw(float x, float y, float angle, float sx, float sy, float ox, float oy) const = 0;
};

} // graphics
} // vemo

#endif
