#ifndef VEMO_PHYSICS_BOX2D_BODY_H
#define VEMO_PHYSICS_BOX2D_BODY_H

// One rigid body of a World. Positions and linear velocities cross in pixels,
// everything else in engine units.
//
// Mass follows one rule: a body whose mass and rotational inertia are both 0 is static,
// any other is dynamic, re-applied at every mass setting. The inertia given and
// returned here is about the centre of mass. Box2D 2.4 recomputes the mass whenever a
// fixture goes, and resets it when fixed rotation changes, so the engine never sees a
// fixture density (shapes keep theirs) and never its fixed-rotation flag: every mass
// change goes through setMassData().

#include "World.h"

#include "core/Object.h"

#include <box2d/box2d.h>

namespace vemo
{
namespace physics
{
namespace box2d
{

class Body : public Object
{
public:
	// position in pixels; mass in kilograms; inertia about the centre of mass.
	Body(World *world, const b2Vec2 &position, float mass, float inertia);
	virtual ~Body();

	World *getWorld() const { return world; }
	b2Body *getB2Body() const { return body; }

	float getX() const;
	float getY() const;
	float getAngle() const;
	float getAngularVelocity() const;
	float getMass() const;
	float getInertia() const;
	float getAngularDamping() const;
	float getLinearDamping() const;

	void getPosition(float &x, float &y) const;
	void getLinearVelocity(float &x, float &y) const;
	void getWorldCenter(float &x, float &y) const;
	void getLocalCenter(float &x, float &y) const;

	void getWorldPoint(float x, float y, float &rx, float &ry) const;
	void getWorldVector(float x, float y, float &rx, float &ry) const;
	void getLocalPoint(float x, float y, float &rx, float &ry) const;
	void getLocalVector(float x, float y, float &rx, float &ry) const;
	void getLinearVelocityFromWorldPoint(float x, float y, float &rx, float &ry) const;
	void getLinearVelocityFromLocalPoint(float x, float y, float &rx, float &ry) const;

	void setX(float x);
	void setY(float y);
	void setPosition(float x, float y);
	void setAngle(float angle);
	void setLinearVelocity(float x, float y);
	void setAngularVelocity(float omega);
	void setLinearDamping(float damping);
	void setAngularDamping(float damping);
	// x, y in pixels relative to the body origin.
	void setMass(float x, float y, float mass, float inertia);
	void setInertia(float inertia);
	void setMassFromShapes();

	void applyForce(float fx, float fy);
	void applyForce(float fx, float fy, float px, float py);
	void applyImpulse(float ix, float iy);
	void applyImpulse(float ix, float iy, float px, float py);
	void applyTorque(float torque);

	bool isBullet() const;
	void setBullet(bool bullet);
	bool isStatic() const;
	bool isDynamic() const;
	// Frozen: a shape left the world box; the body is stopped, out of collision, and
	// later moves are ignored.
	bool isFrozen() const;
	bool isSleeping() const;
	void setAllowSleeping(bool allow);
	void putToSleep();
	void wakeUp();
	// Takes effect at the next mass setting.
	void setFixedRotation(bool fixed);
	bool getFixedRotation() const;

	// The one way mass reaches the engine: centre in metres relative to the body
	// origin, inertia about the centre. Throws Exception when the engine could not
	// take the values.
	void setMassData(float mass, const b2Vec2 &center, float inertia);
	// Re-applies the current mass data: Box2D's DestroyFixture recomputes it.
	void restoreMassData();

private:
	void transform(b2Vec2 (b2Body::*convert)(const b2Vec2 &) const, float x, float y, float &rx, float &ry) const;
	Body(const Body &) = delete;
	Body &operator=(const Body &) = delete;

	void setTransform(const b2Vec2 &position, float angle);
	// setMassData after the fixed-rotation flag has had its say.
	void applyMassData(float mass, const b2Vec2 &center, float inertia);

	World *world;
	b2Body *body;
	// As last set (Box2D 2.4 turns a dynamic mass of 0 into 1 on its side).
	float mass;
	b2Vec2 center;
	float inertia;
	bool fixedRotation;
	// As last set: the engine gets none below 0.
	float linearDamping;
	float angularDamping;
};

} // box2d
} // physics
} // vemo

#endif
