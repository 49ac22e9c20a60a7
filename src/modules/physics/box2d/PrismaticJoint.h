#ifndef VEMO_PHYSICS_BOX2D_PRISMATIC_JOINT_H
#define VEMO_PHYSICS_BOX2D_PRISMATIC_JOINT_H

#include "physics/box2d/Joint.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

// Lets two bodies slide against each other along one axis without turning.
class PrismaticJoint : public Joint
{
public:
	// The anchor in pixels, world coordinates; the axis a direction of any length.
	PrismaticJoint(Body *body1, Body *body2, float x, float y, float ax, float ay);
	virtual ~PrismaticJoint();

	float getJointTranslation() const;
	float getJointSpeed() const;
	void setMotorEnabled(bool motor);
	bool isMotorEnabled() const;
	void setMaxMotorForce(float force);
	float getMaxMotorForce() const;
	void setMotorSpeed(float speed);
	float getMotorSpeed() const;
	float getMotorForce() const;
	void setLimitsEnabled(bool limit);
	bool isLimitsEnabled() const;
	void setUpperLimit(float upper);
	void setLowerLimit(float lower);
	void setLimits(float lower, float upper);
	float getLowerLimit() const;
	float getUpperLimit() const;
	int getLimits(lua_State *L);

	// The length of the axis as given (1 for one too short to have a direction).
	float getAxisLength() const { return axisLength; }

private:
	b2PrismaticJoint *joint;
	// The engine makes the axis a unit vector, but translations, speeds, limits and
	// forces here are measured along the axis as given: this is its length.
	float axisLength;
};

} // box2d
} // physics
} // vemo

#endif
