/*
 * Turns a circle given in pixels into metres, checks it and creates its fixture; the getters
 * convert the stored metres back under the world's lock.
 */
#include "CircleShape.h"

#include "core/Exception.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

CircleShape::CircleShape(Body *body, float x, float y, float r) : Shape(body)
{
	World *world = body->getWorld();
	radius = world->toMetres(r);
	localCenter = world->toMetres(b2Vec2(x, y));
	// An inverted box around the circle would go into the broad-phase tree.
	if (radius < 0.0f)
		throw Exception("Box2D error: circle radius must not be negative");
	// Written as a negated <= so that NaN, which passes the test above, is refused too. A centre
	// at (3, -4) with radius 2 reaches 4 + 2 = 6.
	if (!(radius + b2Max(b2Abs(localCenter.x), b2Abs(localCenter.y)) <= MAX_EXTENT))
		throw Exception("Box2D error: shape reaches beyond 1e6 metres from its body");

	b2CircleShape circle;
	circle.m_p = localCenter;
	circle.m_radius = radius;
	create(circle);
}

float CircleShape::getRadius() const
{
	WorldLock lock(body->getWorld());
	return body->getWorld()->toPixels(radius);
}

void CircleShape::getLocalCenter(float &x, float &y) const
{
	WorldLock lock(body->getWorld());
	b2Vec2 c = body->getWorld()->toPixels(localCenter);
	x = c.x;
	y = c.y;
}

void CircleShape::getWorldCenter(float &x, float &y) const
{
	WorldLock lock(body->getWorld());
	// Goes through the body's current transform, so the result follows the body as it moves and
	// turns.
	b2Vec2 c = body->getWorld()->toPixels(body->getB2Body()->GetWorldPoint(localCenter));
	x = c.x;
	y = c.y;
}

} // box2d
} // physics
} // vemo
