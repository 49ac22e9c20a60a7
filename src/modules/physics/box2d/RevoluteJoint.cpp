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
	def.Initialize(body1->getB2Body(), body2->getB2Body(), world->scaleDown(b2Vec2(x, y)));
	joint = (b2RevoluteJoint *) createJoint(&def);
}

RevoluteJoint::~RevoluteJoint()
{
	destroyJoint(joint);
	joint = nullptr;
}

float RevoluteJoint::getJointAngle() const
{
	return joint->GetJointAngle();
}

float RevoluteJoint::getJointSpeed() const
{
	return joint->GetJointSpeed();
}

void RevoluteJoint::setMotorEnabled(bool motor)
{
	joint->EnableMotor(motor);
}

bool RevoluteJoint::isMotorEnabled() const
{
	return joint->IsMotorEnabled();
}

void RevoluteJoint::setMaxMotorTorque(float torque)
{
	joint->SetMaxMotorTorque(torque);
}

float RevoluteJoint::getMaxMotorTorque() const
{
	return joint->GetMaxMotorTorque();
}

void RevoluteJoint::setMotorSpeed(float speed)
{
	joint->SetMotorSpeed(speed);
}

float RevoluteJoint::getMotorSpeed() const
{
	return joint->GetMotorSpeed();
}

float RevoluteJoint::getMotorTorque() const
{
	return joint->GetMotorTorque(getInverseStep());
}

void RevoluteJoint::setLimitsEnabled(bool limit)
{
	joint->EnableLimit(limit);
}

bool RevoluteJoint::isLimitsEnabled() const
{
	return joint->IsLimitEnabled();
}

void RevoluteJoint::setUpperLimit(float upper)
{
	setLimits(joint->GetLowerLimit(), upper);
}

void RevoluteJoint::setLowerLimit(float lower)
{
	setLimits(lower, joint->GetUpperLimit());
}

void RevoluteJoint::setLimits(float lower, float upper)
{
	// The engine aborts on an inverted range (and on NaN, which compares false).
	if (!(lower <= upper))
		throw Exception("Box2D error: lower <= upper");
	joint->SetLimits(lower, upper);
}

float RevoluteJoint::getLowerLimit() const
{
	return joint->GetLowerLimit();
}

float RevoluteJoint::getUpperLimit() const
{
	return joint->GetUpperLimit();
}

int RevoluteJoint::getLimits(lua_State *L)
{
	lua_pushnumber(L, joint->GetLowerLimit());
	lua_pushnumber(L, joint->GetUpperLimit());
	return 2;
}

} // box2d
} // physics
} // vemo
