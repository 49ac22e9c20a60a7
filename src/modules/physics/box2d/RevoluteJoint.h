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

	float getJointAngle() const; ///< radians
	float getJointSpeed() const; ///< radians per second
	void setMotorEnabled(bool motor);
	bool isMotorEnabled() const;
	void setMaxMotorTorque(float torque); ///< newton-metres
	float getMaxMotorTorque() const; ///< newton-metres
	void setMotorSpeed(float speed); ///< radians per second
	float getMotorSpeed() const; ///< radians per second
	float getMotorTorque() const; ///< newton-metres, over the last step
	void setLimitsEnabled(bool limit);
	bool isLimitsEnabled() const;
	void setUpperLimit(float upper); ///< radians
	void setLowerLimit(float lower); ///< radians
	void setLimits(float lower, float upper); ///< radians
	float getLowerLimit() const; ///< radians
	float getUpperLimit() const; ///< radians
	int getLimits(lua_State *L); ///< pushes radians

private:
	b2RevoluteJoint *joint;
};

} // box2d
} // physics
} // vemo

#endif
