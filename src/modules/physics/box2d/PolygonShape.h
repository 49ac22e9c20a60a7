#ifndef VEMO_PHYSICS_BOX2D_POLYGON_SHAPE_H
#define VEMO_PHYSICS_BOX2D_POLYGON_SHAPE_H

#include "Shape.h"

extern "C" {
#include <lua.h>
}

namespace vemo
{
namespace physics
{
namespace box2d
{

// A convex polygon of 3 to 8 corners, kept in the order given (Box2D 2.4's own
// b2PolygonShape::Set would re-hull and reorder them, and asserts on what it refuses).
class PolygonShape : public Shape
{
public:
	// Corners in pixels, in the body's frame, counter-clockwise (positive signed area).
	PolygonShape(Body *body, const b2Vec2 *corners, int count);
	// A rectangle: Box2D's own box (SetAsBox) in pixels.
	PolygonShape(Body *body, const b2PolygonShape &box);
	virtual ~PolygonShape() {}

	int getPoints(lua_State *L) const; ///< pushes the corners in pixels, world frame

	// Throws Exception ("Box2D error: ...") for corners Box2D cannot collide: fewer
	// than 3 or more than 8, two too close together, no positive area (clockwise or
	// on one line), or a dent. Otherwise fills p with them.
	static void setPolygon(b2PolygonShape &p, const b2Vec2 *corners, int count); ///< corners in metres
};

} // box2d
} // physics
} // vemo

#endif
