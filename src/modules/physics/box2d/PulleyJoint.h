#ifndef VEMO_PHYSICS_BOX2D_PULLEY_JOINT_H
#define VEMO_PHYSICS_BOX2D_PULLEY_JOINT_H

#include "physics/box2d/Joint.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

// Hangs two bodies from two ground points: length 1 + ratio x length 2 stays constant.
class PulleyJoint : public Joint
{
public:
	// Points in pixels, world coordinates; the ratio must be above the float epsilon.
	PulleyJoint(Body *body1, Body *body2, b2Vec2 groundAnchor1, b2Vec2 groundAnchor2,
	            b2Vec2 anchor1, b2Vec2 anchor2, float ratio);
	virtual ~PulleyJoint();

	int getGroundAnchors(lua_State *L);
	// Lengths in pixels; a length of 0 or less keeps that side's maximum.
	void setMaxLengths(float max1, float max2);
	int getMaxLengths(lua_State *L);
	void setConstant(float constant);
	float getConstant() const;
	float getLength1() const;
	float getLength2() const;
	void setRatio(float ratio);
	float getRatio() const;

private:
	// The longest each rope may get for the current constant and ratio (metres).
	float bound1() const;
	float bound2() const;

	b2PulleyJoint *joint;
	// The engine keeps no maximum lengths: they are ours (metres).
	float maxLength1;
	float maxLength2;
};

} // box2d
} // physics
} // vemo

#endif
