/*
 * Wraps the engine's sliding joint so that the game measures along the axis as it gave it, while
 * the engine works on a unit axis. Translations, speeds and limits are divided by axisLength on
 * the way in and multiplied by it on the way out; forces go the opposite way. Translation and
 * limits also convert between pixels and metres, but motor speed does not. The accessors hold the
 * world lock while they use the engine joint.
 */
#include "physics/box2d/PrismaticJoint.h"

#include "core/Exception.h"
#include "physics/box2d/Body.h"
#include "physics/box2d/World.h"

#include <cmath>

namespace vemo
{
namespace physics
{
namespace box2d
{

PrismaticJoint::PrismaticJoint(Body *body1, Body *body2, float x, float y, float ax, float ay)
	: Joint(body1, body2)
	, joint(nullptr)
	, axisLength(1.0f)
{
	b2Vec2 axis(ax, ay);
	// The engine leaves an axis this short as it is.
	float length = axis.Length();
	// A NaN or infinite length fails this test too and leaves 1, so later divisions by axisLength
	// never meet zero.
	if (length >= b2_epsilon && std::isfinite(length))
		axisLength = length;

	b2PrismaticJointDef def;
	def.Initialize(body1->getB2Body(), body2->getB2Body(), world->toMetres(b2Vec2(x, y)), axis);
	// A new joint slides between 0 and 100 m along its axis, at any meter.
	def.enableLimit = true;
	def.lowerTranslation = 0.0f;
	// For the axis (3, 4) the engine gets 100 / 5 = 20, which getUpperLimit turns back into 100 m:
	// 3000 pixels at 30 pixels a metre.
	def.upperTranslation = 100.0f / axisLength;
	joint = (b2PrismaticJoint *) createJoint(&def);
}

PrismaticJoint::~PrismaticJoint()
{
	WorldLock lock(world);
	destroyJoint(joint);
	joint = nullptr;
}

float PrismaticJoint::getJointTranslation() const
{
	WorldLock lock(world);
	return world->toPixels(joint->GetJointTranslation() * axisLength);
}

float PrismaticJoint::getJointSpeed() const
{
	WorldLock lock(world);
	return world->toPixels(joint->GetJointSpeed() * axisLength);
}

void PrismaticJoint::setMotorEnabled(bool motor)
{
	WorldLock lock(world);
	joint->EnableMotor(motor);
}

bool PrismaticJoint::isMotorEnabled() const
{
	WorldLock lock(world);
	return joint->IsMotorEnabled();
}

void PrismaticJoint::setMaxMotorForce(float force)
{
	WorldLock lock(world);
	// Force scales inversely to speed, which keeps power equal: with an axis length of 5, force 10
	// and speed 10 become 50 and 2, a product of 100 both ways.
	joint->SetMaxMotorForce(force * axisLength);
}

float PrismaticJoint::getMaxMotorForce() const
{
	WorldLock lock(world);
	return joint->GetMaxMotorForce() / axisLength;
}

void PrismaticJoint::setMotorSpeed(float speed)
{
	WorldLock lock(world);
	joint->SetMotorSpeed(speed / axisLength);
}

float PrismaticJoint::getMotorSpeed() const
{
	WorldLock lock(world);
	return joint->GetMotorSpeed() * axisLength;
}

float PrismaticJoint::getMotorForce() const
{
	WorldLock lock(world);
	// The engine stores the motor's impulse; multiplying by the inverse step makes it a force.
	return joint->GetMotorForce(getInverseStep()) / axisLength;
}

void PrismaticJoint::setLimitsEnabled(bool limit)
{
	WorldLock lock(world);
	joint->EnableLimit(limit);
}

bool PrismaticJoint::isLimitsEnabled() const
{
	WorldLock lock(world);
	return joint->IsLimitEnabled();
}

namespace
{

// Takes limits already in engine units. It throws before SetLimits, so a refused range leaves the
// old one in place; equal limits pass.
void setEngineLimits(b2PrismaticJoint *joint, float lower, float upper)
{
	// The engine aborts on an inverted range (and on NaN, which compares false).
	if (!(lower <= upper))
		throw Exception("Box2D error: lower <= upper");
	joint->SetLimits(lower, upper);
}

} // anonymous namespace

void PrismaticJoint::setUpperLimit(float upper)
{
	WorldLock lock(world);
	// The other limit comes straight from the engine, so it must not be converted again.
	setEngineLimits(joint, joint->GetLowerLimit(), world->toMetres(upper) / axisLength);
}

void PrismaticJoint::setLowerLimit(float lower)
{
	WorldLock lock(world);
	setEngineLimits(joint, world->toMetres(lower) / axisLength, joint->GetUpperLimit());
}

void PrismaticJoint::setLimits(float lower, float upper)
{
	WorldLock lock(world);
	// Only the new pair is compared. Moving 0..100 to 200..300 works here, while
	// setLowerLimit(200) on its own would throw against the old upper limit.
	setEngineLimits(joint, world->toMetres(lower) / axisLength, world->toMetres(upper) / axisLength);
}

float PrismaticJoint::getLowerLimit() const
{
	WorldLock lock(world);
	return world->toPixels(joint->GetLowerLimit() * axisLength);
}

float PrismaticJoint::getUpperLimit() const
{
	WorldLock lock(world);
	return world->toPixels(joint->GetUpperLimit() * axisLength);
}

int PrismaticJoint::getLimits(lua_State *L)
{
	// Both getters lock again inside this lock, so WorldLock has to nest.
	WorldLock lock(world);
	lua_pushnumber(L, getLowerLimit());
	lua_pushnumber(L, getUpperLimit());
	return 2;
}

} // box2d
} // physics
} // vemo
