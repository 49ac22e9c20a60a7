#ifndef VEMO_PHYSICS_BOX2D_REVOLUTE_JOINT_H
#define VEMO_PHYSICS_BOX2D_REVOLUTE_JOINT_H

#include "physics/box2d/Joint.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

// Pins two bodies together at one point; they turn against each other.
class RevoluteJoint : public Joint
{
public:
	// The anchor in pixels, world coordinates.
	RevoluteJoint(Body *body1, Body *body2, float x, float y);
	virtual ~RevoluteJoint();

	float getJointAngle() const;
	float getJointSpeed() const;
	void setMotorEnabled(bool motor);
	bool isMotorEnabled() const;
	void setMaxMotorTorque(float torque);
	float getMaxMotorTorque() const;
	void setMotorSpeed(float speed);
	float getMotorSpeed() const;
	float getMotorTorque() const;
	void setLimitsEnabled(bool limit);
	bool isLimitsEnabled() const;
	void setUpperLimit(float upper);
	void setLowerLimit(float lower);
	void setLimits(float lower, float upper);
	float getLowerLimit() const;
	float getUpperLimit() const;
	int getLimits(lua_State *L);

private:
	b2RevoluteJoint *joint;
};

} // box2d
} // physics
} // vemo

#endif
