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

	// The anchors in metres: those of the two joints on their second bodies, which
	// are the gear's whether or not it still has its engine joint.
	void getEngineAnchors(b2Vec2 &a1, b2Vec2 &a2) const;
	// Destroys the engine joint for good when it reads body, the first body of one of
	// the two joints, which the world is about to freeze: the engine's gear would go on
	// reading the body's slot of steps it takes no part in. The gear then couples
	// nothing; its methods go on answering.
	void beforeFreeze(b2Body *body) override;

private:
	// Runs the checks before the base constructor reads the joints' second bodies.
	static Body *check(Joint *joint1, Joint *joint2);
	// The engine measures a prismatic joint along its unit axis; ratios here couple
	// translations along the axis as given (see PrismaticJoint).
	static float axisLength(Joint *j);

	b2GearJoint *joint;
	// The ratio as set; the engine's is scaled by the two axis lengths.
	float ratio;
	float scale;
	// The engine's gear joint works on the engine joints of these two, so it keeps
	// them (and with them their bodies) until it is gone itself.
	Joint *joint1;
	Joint *joint2;
};

} // box2d
} // physics
} // vemo

#endif
