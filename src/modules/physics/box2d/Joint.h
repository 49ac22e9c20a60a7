#ifndef VEMO_PHYSICS_BOX2D_JOINT_H
#define VEMO_PHYSICS_BOX2D_JOINT_H

#include "physics/Joint.h"

#include <box2d/box2d.h>

extern "C" {
#include <lua.h>
}

namespace vemo
{
namespace physics
{
namespace box2d
{

class Body;
class World;
class GearJoint;

// The base of the six kinds: it keeps its bodies (and so their world) alive for its
// whole life and owns one engine joint, made and destroyed through the world.
class Joint : public physics::Joint
{
public:
	// Both refuse bodies of two worlds and the same body twice before anything is kept.
	Joint(Body *body1, Body *body2);
	explicit Joint(Body *body1);
	virtual ~Joint();

	World *getWorld() const { return world; }
	Type getType() const;
	int getAnchors(lua_State *L); ///< pushes both anchors in pixels, world frame
	int getReactionForce(lua_State *L); ///< pushes newtons, over the last step
	float getReactionTorque(); ///< newton-metres, over the last step
	void setCollideConnected(bool collide);
	bool getCollideConnected() const;

	// The world calls these under its lock while the joint has its engine joint.
	// Before every step: a kind brings what the engine keeps up to date with what the
	// game set.
	virtual void beforeStep() {}
	// Just before the world freezes body (disables it in the engine). A joint that reads
	// a body without being attached to it lets go of its engine joint here.
	virtual void beforeFreeze(b2Body *body) {}

protected:
	b2Joint *createJoint(b2JointDef *def);
	void destroyJoint(b2Joint *j);

	// The engine's reaction and motor values take the inverse time step; the values
	// are those of the last step the world took (0 before the first one).
	float getInverseStep() const;

	Body *body1;
	Body *body2;
	// Null only for a gear joint that let go of its engine joint (beforeFreeze);
	// the methods above then answer for a joint that no longer acts.
	b2Joint *joint;
	World *world;
	// The flag of a joint without an engine joint.
	bool collideConnected;

	friend class GearJoint;

private:
	// The world's list of the joints that have an engine joint, kept by the world.
	Joint *previousInWorld;
	Joint *nextInWorld;

	friend class World;
};

} // box2d
} // physics
} // vemo

#endif
