#ifndef VEMO_PHYSICS_BOX2D_PHYSICS_H
#define VEMO_PHYSICS_BOX2D_PHYSICS_H

#include "Body.h"
#include "CircleShape.h"
#include "PolygonShape.h"
#include "World.h"

#include "core/Module.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

// The module's instance: a factory of worlds, bodies and shapes. Lengths in pixels.
class Physics : public Module
{
public:
	Physics() {}
	virtual ~Physics();
	const char *getName() const override;

	World *newWorld(float w, float h); ///< the box from -w, -h to w, h; no gravity
	// Gravity in pixels per second²; meter in pixels per metre.
	World *newWorld(float x1, float y1, float x2, float y2, float gx, float gy, bool sleep);
	World *newWorld(float x1, float y1, float x2, float y2, float gx, float gy, bool sleep, int meter);

	Body *newBody(World *world, float x, float y, float mass, float inertia); ///< kilograms, kg·m²

	CircleShape *newCircleShape(Body *body, float radius);
	CircleShape *newCircleShape(Body *body, float x, float y, float radius);
	PolygonShape *newRectangleShape(Body *body, float w, float h);
	PolygonShape *newRectangleShape(Body *body, float x, float y, float w, float h);
	// angle in radians.
	PolygonShape *newRectangleShape(Body *body, float x, float y, float w, float h, float angle);
	// Corners in pixels, counter-clockwise.
	PolygonShape *newPolygonShape(Body *body, const b2Vec2 *corners, int count);
};

// The process-wide instance (null until the first open, and again once it is gone).
extern Physics *instance;

} // box2d
} // physics
} // vemo

#endif
