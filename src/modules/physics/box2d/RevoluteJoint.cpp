/*
 * Wraps the engine's hinge joint. Only the anchor is converted from pixels; angles (radians),
 * angular speeds and torques pass through unscaled. The single-limit setters go through setLimits,
 * which holds the one range check, and the accessors take the world lock before using the engine
 * joint.
 */
#include "physics/box2d/RevoluteJoint.h"

#include "core/Exception.h"
#include "physics/box2d/Body.h"
#include "physics/box2d/World.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

RevoluteJoint::RevoluteJoint(Body *body1, Body *body2, float x, float y)
	: Joint(body1, body2)
	, joint(nullptr)
{
	b2RevoluteJointDef def;
	// Initialize derives both local anchors and the reference angle from the bodies' current
	// poses, so the joint angle starts at 0 however they are turned.
	def.Initialize(body1->getB2Body(), body2->getB2Body(), world->toMetres(b2Vec2(x, y)));
	joint = (b2RevoluteJoint *) createJoint(&def);
}

RevoluteJoint::~RevoluteJoint()
{
	WorldLock lock(world);
	destroyJoint(joint);
	joint = nullptr;
}

float RevoluteJoint::getJointAngle() const
{
	WorldLock lock(world);
	// The angle is not wrapped: two full turns read about 12.57, not 0.
	return joint->GetJointAngle();
}

float RevoluteJoint::getJointSpeed() const
{
	WorldLock lock(world);
	return joint->GetJointSpeed();
}

void RevoluteJoint::setMotorEnabled(bool motor)
{
	WorldLock lock(world);
	joint->EnableMotor(motor);
}

bool RevoluteJoint::isMotorEnabled() const
{
	WorldLock lock(world);
	return joint->IsMotorEnabled();
}

void RevoluteJoint::setMaxMotorTorque(float torque)
{
	WorldLock lock(world);
	joint->SetMaxMotorTorque(torque);
}

float RevoluteJoint::getMaxMotorTorque() const
{
	WorldLock lock(world);
	return joint->GetMaxMotorTorque();
}

void RevoluteJoint::setMotorSpeed(float speed)
{
	WorldLock lock(world);
	// A new joint has its motor off and a maximum torque of 0, so a speed alone turns nothing.
	joint->SetMotorSpeed(speed);
}

float RevoluteJoint::getMotorSpeed() const
{
	WorldLock lock(world);
	return joint->GetMotorSpeed();
}

float RevoluteJoint::getMotorTorque() const
{
	WorldLock lock(world);
	// The engine keeps an impulse; the inverse step turns it into a torque.
	return joint->GetMotorTorque(getInverseStep());
}

void RevoluteJoint::setLimitsEnabled(bool limit)
{
	WorldLock lock(world);
	joint->EnableLimit(limit);
}

bool RevoluteJoint::isLimitsEnabled() const
{
	WorldLock lock(world);
	return joint->IsLimitEnabled();
}

void RevoluteJoint::setUpperLimit(float upper)
{
	WorldLock lock(world);
	setLimits(joint->GetLowerLimit(), upper);
}

void RevoluteJoint::setLowerLimit(float lower)
{
	WorldLock lock(world);
	// A new joint has both limits at 0, so setLowerLimit(0.5) throws until the upper limit has
	// been raised. setLimits takes the lock a second time here.
	setLimits(lower, joint->GetUpperLimit());
}

void RevoluteJoint::setLimits(float lower, float upper)
{
	WorldLock lock(world);
	// The engine aborts on an inverted range (and on NaN, which compares false).
	if (!(lower <= upper))
		throw Exception("Box2D error: lower <= upper");
	// Reached only with an ordered range, so a throw leaves the old limits standing. The values
	// are stored even while limits are disabled.
	joint->SetLimits(lower, upper);
}

float RevoluteJoint::getLowerLimit() const
{
	WorldLock lock(world);
	return joint->GetLowerLimit();
}

float RevoluteJoint::getUpperLimit() const
{
	WorldLock lock(world);
	return joint->GetUpperLimit();
}

int RevoluteJoint::getLimits(lua_State *L)
{
	WorldLock lock(world);
	lua_pushnumber(L, joint->GetLowerLimit());
	lua_pushnumber(L, joint->GetUpperLimit());
	return 2;
}

} // box2d
} // physics
} // vemo
