#ifndef VEMO_PHYSICS_BOX2D_CIRCLE_SHAPE_H
#define VEMO_PHYSICS_BOX2D_CIRCLE_SHAPE_H

#include "Shape.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

class CircleShape : public Shape
{
public:
	// Centre (in the body's frame) and radius in pixels.
	CircleShape(Body *body, float x, float y, float radius);
	virtual ~CircleShape() {}

	float getRadius() const; ///< pixels
	void getLocalCenter(float &x, float &y) const; ///< pixels, body frame
	void getWorldCenter(float &x, float &y) const; ///< pixels, world frame

private:
	// In metres, as handed to Box2D.
	float radius;
	b2Vec2 localCenter;
};

} // box2d
} // physics
} // vemo

#endif
