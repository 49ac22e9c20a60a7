#ifndef VEMO_PHYSICS_BOX2D_CONTACT_POINT_H
#define VEMO_PHYSICS_BOX2D_CONTACT_POINT_H

#include <box2d/box2d.h>

namespace vemo
{
namespace physics
{
namespace box2d
{

class ShapeData;

// One contact point as the engine reported it, in engine units: what a contact buffer's
// list holds. Plain values, so buffering allocates nothing once a list has grown.
struct ContactPoint
{
	// The values attached to the two shapes; the world keeps them alive while the
	// point is buffered, even when a shape goes meanwhile.
	ShapeData *data1;
	ShapeData *data2;
	b2Vec2 position; ///< metres, world frame
	b2Vec2 velocity; ///< metres per second
	b2Vec2 normal; ///< unit vector
	float separation; ///< metres
	float friction; ///< coefficient
	float restitution; ///< coefficient

	// Point `point` of the world manifold wm of contact.
	void set(b2Contact *contact, const b2WorldManifold &wm, int point);
};

} // box2d
} // physics
} // vemo

#endif
