#include "physics/box2d/GearJoint.h"

#include "core/Exception.h"
#include "physics/box2d/Body.h"
#include "physics/box2d/PrismaticJoint.h"
#include "physics/box2d/World.h"

#include <cmath>

namespace vemo
{
namespace physics
{
namespace box2d
{

namespace
{

bool isGearable(b2Joint *j)
{
	b2JointType t = j->GetType();
	return t == e_revoluteJoint || t == e_prismaticJoint;
}

} // anonymous namespace

Body *GearJoint::check(Joint *joint1, Joint *joint2)
{
	// Before either engine joint is read: only the first one's world is locked.
	if (joint1->world != joint2->world)
		throw Exception("Cannot join bodies of different worlds.");
	if (!isGearable(joint1->joint))
		throw Exception("Box2D error: type1 == e_revoluteJoint || type1 == e_prismaticJoint");
	if (!isGearable(joint2->joint))
		throw Exception("Box2D error: type2 == e_revoluteJoint || type2 == e_prismaticJoint");
	if (joint1->joint->GetBodyA()->GetType() != b2_staticBody)
		throw Exception("Box2D error: def->joint1->GetBody1()->IsStatic()");
	if (joint2->joint->GetBodyA()->GetType() != b2_staticBody)
		throw Exception("Box2D error: def->joint2->GetBody1()->IsStatic()");
	// The engine's gear joint reads the joints' first bodies in every step it takes
	// part in, but a frozen body takes part in none: it would read a stale slot.
	if (!joint1->joint->GetBodyA()->IsEnabled() || !joint2->joint->GetBodyA()->IsEnabled())
		throw Exception("Cannot couple joints on a frozen body.");
	return joint1->body2;
}

float GearJoint::axisLength(Joint *j)
{
	if (j->getType() == JOINT_PRISMATIC)
		return ((PrismaticJoint *) j)->getAxisLength();
	return 1.0f;
}

GearJoint::GearJoint(Joint *joint1, Joint *joint2, float ratio)
	: Joint(check(joint1, joint2), joint2->body2)
	, joint(nullptr)
	, ratio(ratio)
	, scale(axisLength(joint2) / axisLength(joint1))
	, joint1(joint1)
	, joint2(joint2)
{
	b2GearJointDef def;
	def.joint1 = joint1->joint;
	def.joint2 = joint2->joint;
	def.bodyA = body1->getB2Body();
	def.bodyB = body2->getB2Body();
	def.ratio = ratio * scale;
	if (!std::isfinite(def.ratio))
		throw Exception("Box2D error: b2IsValid(ratio)");
	joint = (b2GearJoint *) createJoint(&def);
	joint1->retain();
	joint2->retain();
}

GearJoint::~GearJoint()
{
	{
		// The engine joint goes first: it reads the two joints' engine joints. Under the
		// lock, as a body that freezes meanwhile lets go of it (beforeFreeze).
		WorldLock lock(world);
		if (joint != nullptr)
			destroyJoint(joint);
		joint = nullptr;
	}
	joint1->release();
	joint2->release();
}

void GearJoint::setRatio(float ratio)
{
	WorldLock lock(world);
	// The engine aborts on a ratio that is not finite, which a scale can make of one.
	float r = ratio * scale;
	if (!std::isfinite(r))
		throw Exception("Box2D error: b2IsValid(ratio)");
	this->ratio = ratio;
	if (joint != nullptr)
		joint->SetRatio(r);
}

float GearJoint::getRatio() const
{
	WorldLock lock(world);
	return ratio;
}

void GearJoint::getEngineAnchors(b2Vec2 &a1, b2Vec2 &a2) const
{
	WorldLock lock(world);
	a1 = joint1->joint->GetAnchorB();
	a2 = joint2->joint->GetAnchorB();
}

void GearJoint::beforeFreeze(b2Body *body)
{
	WorldLock lock(world);
	if (joint == nullptr)
		return;
	if (joint->GetJoint1()->GetBodyA() != body && joint->GetJoint2()->GetBodyA() != body)
		return;
	destroyJoint(joint);
	joint = nullptr;
}

} // box2d
} // physics
} // vemo
