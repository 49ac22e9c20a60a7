#include "physics/box2d/DistanceJoint.h"

#include "physics/box2d/Body.h"
#include "physics/box2d/World.h"

#include <cfloat>

namespace vemo
{
namespace physics
{
namespace box2d
{

namespace
{

// A spring is held by its stiffness alone: its length range is left as wide as the
// engine's own longest length.
const float SPRING_RANGE = 100000.0f;

} // anonymous namespace

DistanceJoint::DistanceJoint(Body *body1, Body *body2, float x1, float y1, float x2, float y2)
	: Joint(body1, body2)
	, joint(nullptr)
	, length(0.0f)
	, frequency(0.0f)
	, dampingRatio(0.0f)
{
	b2Vec2 a1 = world->toMetres(b2Vec2(x1, y1));
	b2Vec2 a2 = world->toMetres(b2Vec2(x2, y2));
	b2DistanceJointDef def;
	def.Initialize(body1->getB2Body(), body2->getB2Body(), a1, a2);
	length = b2Distance(a1, a2);
	joint = (b2DistanceJoint *) createJoint(&def);
	apply();
}

DistanceJoint::~DistanceJoint()
{
	WorldLock lock(world);
	destroyJoint(joint);
	joint = nullptr;
}

void DistanceJoint::setLength(float length)
{
	WorldLock lock(world);
	this->length = world->toMetres(length);
	joint->SetLength(this->length);
	apply();
}

float DistanceJoint::getLength() const
{
	WorldLock lock(world);
	return world->toPixels(length);
}

void DistanceJoint::setFrequency(float hz)
{
	WorldLock lock(world);
	frequency = hz;
	apply();
}

float DistanceJoint::getFrequency() const
{
	WorldLock lock(world);
	return frequency;
}

void DistanceJoint::setDampingRatio(float ratio)
{
	WorldLock lock(world);
	dampingRatio = ratio;
	apply();
}

float DistanceJoint::getDampingRatio() const
{
	WorldLock lock(world);
	return dampingRatio;
}

void DistanceJoint::updateSpring()
{
	WorldLock lock(world);
	if (!(frequency > 0.0f))
		return;
	float stiffness, damping;
	b2LinearStiffness(stiffness, damping, frequency, dampingRatio, joint->GetBodyA(), joint->GetBodyB());
	// The solver turns an infinite stiffness into NaN; the largest float is as stiff.
	joint->SetStiffness(b2Min(stiffness, FLT_MAX));
	joint->SetDamping(b2Min(damping, FLT_MAX));
}

void DistanceJoint::apply()
{
	if (frequency > 0.0f)
	{
		updateSpring();
		// Resetting a bound drops the joint's warm-start impulse: only when it changes.
		if (joint->GetMaxLength() != SPRING_RANGE)
		{
			joint->SetMinLength(0.0f);
			joint->SetMaxLength(SPRING_RANGE);
		}
		return;
	}

	joint->SetStiffness(0.0f);
	joint->SetDamping(0.0f);
	// Each bound is clamped against the other, so the one moving away from the
	// current range goes first.
	float length = joint->GetLength();
	if (joint->GetMinLength() == length && joint->GetMaxLength() == length)
		return;
	if (length > joint->GetMaxLength())
	{
		joint->SetMaxLength(length);
		joint->SetMinLength(length);
	}
	else
	{
		joint->SetMinLength(length);
		joint->SetMaxLength(length);
	}
}

} // box2d
} // physics
} // vemo
