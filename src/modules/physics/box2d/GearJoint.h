#ifndef VEMO_PHYSICS_BOX2D_GEAR_JOINT_H
#define VEMO_PHYSICS_BOX2D_GEAR_JOINT_H

#include "physics/box2d/Joint.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

// Couples two revolute or prismatic joints so that their motions keep a ratio.
class GearJoint : public Joint
{
public:
	// Both joints must be revolute or prismatic and hang from a static first body.
	GearJoint(Joint *joint1, Joint *joint2, float ratio);
	virtual ~GearJoint();

	void setRatio(float ratio);
	float getRatio() const;

private:
	// Runs the checks before the base constructor reads the joints' second bodies.
	static Body *check(Joint *joint1, Joint *joint2);

	b2GearJoint *joint;
	// The engine's gear joint works on the engine joints of these two, so it keeps
	// them (and with them their bodies) until it is gone itself.
	Joint *joint1;
	Joint *joint2;
};

} // box2d
} // physics
} // vemo

#endif
