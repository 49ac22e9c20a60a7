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

	float getJointTranslation() const; ///< pixels along the axis
	float getJointSpeed() const; ///< pixels per second along the axis
	void setMotorEnabled(bool motor);
	bool isMotorEnabled() const;
	void setMaxMotorForce(float force); ///< newtons
	float getMaxMotorForce() const; ///< newtons
	void setMotorSpeed(float speed); ///< metres per second (not pixels) along the axis as given
	float getMotorSpeed() const; ///< metres per second (not pixels) along the axis as given
	float getMotorForce() const; ///< newtons, over the last step
	void setLimitsEnabled(bool limit);
	bool isLimitsEnabled() const;
	void setUpperLimit(float upper); ///< pixels along the axis
	void setLowerLimit(float lower); ///< pixels along the axis
	void setLimits(float lower, float upper); ///< pixels along the axis
	float getLowerLimit() const; ///< pixels along the axis
	float getUpperLimit() const; ///< pixels along the axis
	int getLimits(lua_State *L); ///< pushes pixels along the axis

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
