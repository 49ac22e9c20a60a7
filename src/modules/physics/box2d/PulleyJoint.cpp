#include "physics/box2d/PulleyJoint.h"

#include "core/Exception.h"
#include "physics/box2d/Body.h"
#include "physics/box2d/World.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

namespace
{

// The engine offers no setters for the ratio and the constant, which this joint
// changes in place; pointers to the protected members, formed through a derived
// class, reach them legally.
struct PulleyMembers : b2PulleyJoint
{
	static float b2PulleyJoint::*constant() { return &PulleyMembers::m_constant; }
	static float b2PulleyJoint::*ratio() { return &PulleyMembers::m_ratio; }
};

} // anonymous namespace

PulleyJoint::PulleyJoint(Body *body1, Body *body2, b2Vec2 groundAnchor1, b2Vec2 groundAnchor2,
                         b2Vec2 anchor1, b2Vec2 anchor2, float ratio)
	: Joint(body1, body2)
	, joint(nullptr)
	, maxLength1(0.0f)
	, maxLength2(0.0f)
{
	// The engine aborts on such a ratio (NaN included).
	if (!(ratio > b2_epsilon))
		throw Exception("Box2D error: ratio > B2_FLT_EPSILON");

	b2PulleyJointDef def;
	def.Initialize(body1->getB2Body(), body2->getB2Body(), world->scaleDown(groundAnchor1),
	               world->scaleDown(groundAnchor2), world->scaleDown(anchor1),
	               world->scaleDown(anchor2), ratio);
	joint = (b2PulleyJoint *) createJoint(&def);
	maxLength1 = bound1();
	maxLength2 = bound2();
}

PulleyJoint::~PulleyJoint()
{
	destroyJoint(joint);
	joint = nullptr;
}

int PulleyJoint::getGroundAnchors(lua_State *L)
{
	b2Vec2 g1 = world->scaleUp(joint->GetGroundAnchorA());
	b2Vec2 g2 = world->scaleUp(joint->GetGroundAnchorB());
	lua_pushnumber(L, g1.x);
	lua_pushnumber(L, g1.y);
	lua_pushnumber(L, g2.x);
	lua_pushnumber(L, g2.y);
	return 4;
}

void PulleyJoint::setMaxLengths(float max1, float max2)
{
	if (max1 > 0.0f)
		maxLength1 = b2Min(world->scaleDown(max1), bound1());
	if (max2 > 0.0f)
		maxLength2 = b2Min(world->scaleDown(max2), bound2());
}

int PulleyJoint::getMaxLengths(lua_State *L)
{
	lua_pushnumber(L, world->scaleUp(maxLength1));
	lua_pushnumber(L, world->scaleUp(maxLength2));
	return 2;
}

void PulleyJoint::setConstant(float constant)
{
	joint->*PulleyMembers::constant() = world->scaleDown(constant);
	maxLength1 = bound1();
	maxLength2 = bound2();
}

float PulleyJoint::getConstant() const
{
	return world->scaleUp(joint->*PulleyMembers::constant());
}

float PulleyJoint::getLength1() const
{
	return world->scaleUp(joint->GetCurrentLengthA());
}

float PulleyJoint::getLength2() const
{
	return world->scaleUp(joint->GetCurrentLengthB());
}

void PulleyJoint::setRatio(float ratio)
{
	// Only the ratio: the constant and the maximum lengths keep their values. The
	// engine's solver divides by nothing here, so any finite ratio is harmless.
	joint->*PulleyMembers::ratio() = ratio;
}

float PulleyJoint::getRatio() const
{
	return joint->GetRatio();
}

float PulleyJoint::bound1() const
{
	float constant = joint->*PulleyMembers::constant();
	return constant - b2_minPulleyLength * joint->GetRatio();
}

float PulleyJoint::bound2() const
{
	float constant = joint->*PulleyMembers::constant();
	return (constant - b2_minPulleyLength) / joint->GetRatio();
}

} // box2d
} // physics
} // vemo
