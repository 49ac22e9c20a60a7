#ifndef VEMO_PHYSICS_BOX2D_DISTANCE_JOINT_H
#define VEMO_PHYSICS_BOX2D_DISTANCE_JOINT_H

#include "physics/box2d/Joint.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

// Holds two anchor points at a distance, rigidly or as a spring.
class DistanceJoint : public Joint
{
public:
	// The anchors in pixels, world coordinates; the rest length is their distance.
	DistanceJoint(Body *body1, Body *body2, float x1, float y1, float x2, float y2);
	virtual ~DistanceJoint();

	void setLength(float length); ///< pixels
	float getLength() const; ///< pixels
	void setFrequency(float hz); ///< hertz; 0 is rigid
	float getFrequency() const; ///< hertz
	void setDampingRatio(float ratio); ///< 1 is critical damping
	float getDampingRatio() const;

	// The engine keeps the stiffness, not the frequency: without updateSpring before
	// every step, a mass set later would change how fast the spring swings.
	void beforeStep() override { updateSpring(); }

private:
	// Turns the frequency and the damping ratio into the engine's stiffness and damping
	// for the bodies' masses as they are now.
	void updateSpring();
	// The engine keeps a stiffness and a length range in place of a frequency: a
	// rigid joint holds its range at the rest length, a spring leaves it open.
	void apply();

	b2DistanceJoint *joint;
	// The rest length as set (metres): the engine keeps none shorter than its slop.
	float length; ///< rest length in metres
	float frequency; ///< hertz
	float dampingRatio;
};

} // box2d
} // physics
} // vemo

#endif
