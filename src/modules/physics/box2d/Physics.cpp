/*
 * Creates the module's worlds, bodies and shapes with plain new and returns the raw pointers. The
 * shorter overloads fill in defaults and forward to the fullest one, so a default is set in one
 * place. The shape makers hold the lock of the body's world while the shape is constructed.
 */
#include "Physics.h"

#include "core/runtime.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

Physics *instance = nullptr;

Physics::~Physics()
{
	luax_forgetinstance(instance, this);
}

const char *Physics::getName() const
{
	return "vemo.physics.box2d";
}

World *Physics::newWorld(float w, float h)
{
	// newWorld(400, 300) spans -400..400 by -300..300, so it is 800 by 600 around the origin.
	return newWorld(-w, -h, w, h, 0.0f, 0.0f, true);
}

World *Physics::newWorld(float x1, float y1, float x2, float y2, float gx, float gy, bool sleep)
{
	return newWorld(x1, y1, x2, y2, gx, gy, sleep, 30);
}

World *Physics::newWorld(float x1, float y1, float x2, float y2, float gx, float gy, bool sleep, int meter)
{
	// Bounds and gravity go on unscaled, with meter beside them.
	b2AABB box;
	box.lowerBound.Set(x1, y1);
	box.upperBound.Set(x2, y2);
	return new World(box, b2Vec2(gx, gy), sleep, meter);
}

Body *Physics::newBody(World *world, float x, float y, float mass, float inertia)
{
	return new Body(world, b2Vec2(x, y), mass, inertia);
}

CircleShape *Physics::newCircleShape(Body *body, float radius)
{
	return newCircleShape(body, 0.0f, 0.0f, radius);
}

CircleShape *Physics::newCircleShape(Body *body, float x, float y, float radius)
{
	WorldLock lock(body->getWorld());
	return new CircleShape(body, x, y, radius);
}

PolygonShape *Physics::newRectangleShape(Body *body, float w, float h)
{
	return newRectangleShape(body, 0.0f, 0.0f, w, h, 0.0f);
}

PolygonShape *Physics::newRectangleShape(Body *body, float x, float y, float w, float h)
{
	return newRectangleShape(body, x, y, w, h, 0.0f);
}

PolygonShape *Physics::newRectangleShape(Body *body, float x, float y, float w, float h, float angle)
{
	// Box2D's own box, still in pixels; the shape converts the corners.
	b2PolygonShape box;
	// SetAsBox takes half extents: w = 40 and h = 20 put the corners 20 and 10 either side of (x,
	// y). The box is a local, so it needs no lock yet.
	box.SetAsBox(w / 2.0f, h / 2.0f, b2Vec2(x, y), angle);
	WorldLock lock(body->getWorld());
	return new PolygonShape(body, box);
}

PolygonShape *Physics::newPolygonShape(Body *body, const b2Vec2 *corners, int count)
{
	WorldLock lock(body->getWorld());
	return new PolygonShape(body, corners, count);
}

} // box2d
} // physics
} // vemo
