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
	// position in pixels; mass in kilograms; inertia in kg·m² about the centre of mass.
	Body(World *world, const b2Vec2 &position, float mass, float inertia);
	virtual ~Body();

	World *getWorld() const { return world; }
	b2Body *getB2Body() const { return body; }

	float getX() const; ///< pixels
	float getY() const; ///< pixels
	float getAngle() const; ///< radians
	float getAngularVelocity() const; ///< radians per second
	float getMass() const; ///< kilograms
	float getInertia() const; ///< kg·m² about the centre of mass
	float getAngularDamping() const; ///< per second
	float getLinearDamping() const; ///< per second

	void getPosition(float &x, float &y) const; ///< pixels
	void getLinearVelocity(float &x, float &y) const; ///< pixels per second
	void getWorldCenter(float &x, float &y) const; ///< centre of mass, pixels, world frame
	void getLocalCenter(float &x, float &y) const; ///< centre of mass, pixels, body frame

	void getWorldPoint(float x, float y, float &rx, float &ry) const; ///< pixels, body frame to world
	void getWorldVector(float x, float y, float &rx, float &ry) const; ///< pixels, body frame to world
	void getLocalPoint(float x, float y, float &rx, float &ry) const; ///< pixels, world frame to body
	void getLocalVector(float x, float y, float &rx, float &ry) const; ///< pixels, world frame to body
	void getLinearVelocityFromWorldPoint(float x, float y, float &rx, float &ry) const; ///< pixels to pixels per second
	void getLinearVelocityFromLocalPoint(float x, float y, float &rx, float &ry) const; ///< pixels to pixels per second

	void setX(float x); ///< pixels
	void setY(float y); ///< pixels
	void setPosition(float x, float y); ///< pixels
	void setAngle(float angle); ///< radians
	void setLinearVelocity(float x, float y); ///< pixels per second
	void setAngularVelocity(float omega); ///< radians per second
	void setLinearDamping(float damping); ///< per second
	void setAngularDamping(float damping); ///< per second
	// x, y in pixels relative to the body origin.
	void setMass(float x, float y, float mass, float inertia); ///< kilograms, kg·m² about the centre
	void setInertia(float inertia); ///< kg·m² about the centre of mass
	void setMassFromShapes();

	void applyForce(float fx, float fy); ///< newtons, at the centre of mass
	void applyForce(float fx, float fy, float px, float py); ///< newtons, at a world point in pixels
	void applyImpulse(float ix, float iy); ///< newton-seconds, at the centre of mass
	void applyImpulse(float ix, float iy, float px, float py); ///< newton-seconds, at a world point in pixels
	void applyTorque(float torque); ///< newton-metres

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
	void setMassData(float mass, const b2Vec2 &center, float inertia); ///< kilograms, metres, kg·m²
	// Re-applies the current mass data: Box2D's DestroyFixture recomputes it.
	void restoreMassData();

private:
	void transform(b2Vec2 (b2Body::*convert)(const b2Vec2 &) const, float x, float y, float &rx, float &ry) const;
	Body(const Body &) = delete;
	Body &operator=(const Body &) = delete;

	void setTransform(const b2Vec2 &position, float angle); ///< metres, radians
	// setMassData after the fixed-rotation flag has had its say.
	void applyMassData(float mass, const b2Vec2 &center, float inertia); ///< kilograms, metres, kg·m²

	World *world;
	b2Body *body;
	// As last set (Box2D 2.4 turns a dynamic mass of 0 into 1 on its side).
	float mass; ///< kilograms
	b2Vec2 center; ///< metres, body frame
	float inertia; ///< kg·m² about the centre
	bool fixedRotation;
	// As last set: the engine gets none below 0.
	float linearDamping; ///< per second
	float angularDamping; ///< per second
};

} // box2d
} // physics
} // vemo

#endif
