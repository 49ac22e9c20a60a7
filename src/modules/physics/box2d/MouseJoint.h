#ifndef VEMO_PHYSICS_BOX2D_MOUSE_JOINT_H
#define VEMO_PHYSICS_BOX2D_MOUSE_JOINT_H

#include "physics/box2d/Joint.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

// Pulls one point of a body towards a target that the game moves.
class MouseJoint : public Joint
{
public:
	// The target in pixels, world coordinates; the body must have a mass.
	MouseJoint(Body *body, float x, float y);
	virtual ~MouseJoint();

	void setTarget(float x, float y); ///< pixels, world frame
	int getTarget(lua_State *L); ///< pushes pixels, world frame
	void setMaxForce(float force); ///< newtons
	float getMaxForce() const; ///< newtons

	// A mass set later leaves the pull as quick as before.
	void beforeStep() override { updateSpring(); }

private:
	// Turns the spring's frequency and damping ratio into the engine's stiffness and
	// damping for the body's mass as it is now (the engine keeps the stiffness).
	void updateSpring();

	b2MouseJoint *joint;
};

} // box2d
} // physics
} // vemo

#endif
