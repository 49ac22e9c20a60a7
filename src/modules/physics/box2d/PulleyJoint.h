#ifndef VEMO_PHYSICS_BOX2D_PULLEY_JOINT_H
#define VEMO_PHYSICS_BOX2D_PULLEY_JOINT_H

#include "physics/box2d/Joint.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

// Hangs two bodies from two ground points: length 1 + ratio x length 2 stays constant,
// and neither rope grows past its maximum length.
//
// The engine's pulley keeps no maximum lengths. Each side gets a rope of its own: an
// engine distance joint from the world's ground body at the ground anchor to the
// body's anchor, free to shorten but not to grow past that side's maximum. The ropes
// belong to the pulley alone: made and destroyed with it, kept at its maximum lengths,
// and never seen by the game (the world leaves them out of its joint count; they carry
// no joint of ours, so nothing that looks for joints finds one).
class PulleyJoint : public Joint
{
public:
	// Points in pixels, world coordinates; the ratio must be above the float epsilon.
	PulleyJoint(Body *body1, Body *body2, b2Vec2 groundAnchor1, b2Vec2 groundAnchor2,
	            b2Vec2 anchor1, b2Vec2 anchor2, float ratio);
	virtual ~PulleyJoint();

	int getGroundAnchors(lua_State *L); ///< pushes pixels, world frame
	// Lengths in pixels; a length of 0 or less keeps that side's maximum.
	void setMaxLengths(float max1, float max2);
	int getMaxLengths(lua_State *L); ///< pushes pixels
	void setConstant(float constant); ///< pixels: length 1 + ratio x length 2
	float getConstant() const; ///< pixels
	float getLength1() const; ///< pixels
	float getLength2() const; ///< pixels
	void setRatio(float ratio);
	float getRatio() const;

private:
	// The longest each rope may get for the current constant and ratio (metres).
	float bound1() const;
	float bound2() const;
	b2DistanceJoint *makeRope(b2Body *body, const b2Vec2 &groundAnchor, const b2Vec2 &localAnchor, float maxLength);
	void destroyRope(b2DistanceJoint *&rope);
	// Gives both ropes the current maximum lengths.
	void updateRopes();

	b2PulleyJoint *joint;
	b2DistanceJoint *rope1;
	b2DistanceJoint *rope2;
	// The engine keeps no maximum lengths: they are ours (metres).
	float maxLength1; ///< metres
	float maxLength2; ///< metres
};

} // box2d
} // physics
} // vemo

#endif
