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

// How long a rope may get when its maximum length is no number or beyond the engine's
// longest length (a ratio of 0 set by the game divides by it): as good as no bound, and
// a finite one, since the engine's limit arithmetic turns an infinite length into NaN.
const float UNBOUNDED = 100000.0f;

// A maximum length as a rope's. One of 0 or less the engine itself raises to its slop.
float ropeLength(float maxLength)
{
	return maxLength < UNBOUNDED ? maxLength : UNBOUNDED;
}

} // anonymous namespace

PulleyJoint::PulleyJoint(Body *body1, Body *body2, b2Vec2 groundAnchor1, b2Vec2 groundAnchor2,
                         b2Vec2 anchor1, b2Vec2 anchor2, float ratio)
	: Joint(body1, body2)
	, joint(nullptr)
	, rope1(nullptr)
	, rope2(nullptr)
	, maxLength1(0.0f)
	, maxLength2(0.0f)
{
	// The engine aborts on such a ratio (NaN included).
	if (!(ratio > b2_epsilon))
		throw Exception("Box2D error: ratio > B2_FLT_EPSILON");

	b2PulleyJointDef def;
	def.Initialize(body1->getB2Body(), body2->getB2Body(), world->toMetres(groundAnchor1),
	               world->toMetres(groundAnchor2), world->toMetres(anchor1),
	               world->toMetres(anchor2), ratio);
	joint = (b2PulleyJoint *) createJoint(&def);
	maxLength1 = bound1();
	maxLength2 = bound2();
	rope1 = makeRope(def.bodyA, def.groundAnchorA, def.localAnchorA, maxLength1);
	rope2 = makeRope(def.bodyB, def.groundAnchorB, def.localAnchorB, maxLength2);
}

PulleyJoint::~PulleyJoint()
{
	// The ropes hang on the bodies too: they go before the bodies are released.
	WorldLock lock(world);
	destroyRope(rope2);
	destroyRope(rope1);
	destroyJoint(joint);
	joint = nullptr;
}

b2DistanceJoint *PulleyJoint::makeRope(b2Body *body, const b2Vec2 &groundAnchor, const b2Vec2 &localAnchor,
                                       float maxLength)
{
	b2Body *ground = world->getGroundBody();
	b2DistanceJointDef def;
	def.bodyA = ground;
	def.bodyB = body;
	def.localAnchorA = ground->GetLocalPoint(groundAnchor);
	def.localAnchorB = localAnchor;
	// No spring and no lower bound: only the upper one acts, and only once the rope is
	// taut. The ground body has no shapes, so keeping it apart from the body changes
	// no contact.
	def.minLength = 0.0f;
	def.maxLength = ropeLength(maxLength);
	def.length = def.maxLength;
	def.stiffness = 0.0f;
	def.damping = 0.0f;
	def.collideConnected = false;
	b2DistanceJoint *rope = (b2DistanceJoint *) world->getB2World()->CreateJoint(&def);
	world->countHiddenJoint(1);
	return rope;
}

void PulleyJoint::destroyRope(b2DistanceJoint *&rope)
{
	if (rope == nullptr)
		return;
	world->getB2World()->DestroyJoint(rope);
	world->countHiddenJoint(-1);
	rope = nullptr;
}

void PulleyJoint::updateRopes()
{
	// Each setter drops that bound's warm-start impulse: only when it changes.
	b2DistanceJoint *ropes[2] = {rope1, rope2};
	float lengths[2] = {ropeLength(maxLength1), ropeLength(maxLength2)};
	for (int i = 0; i < 2; ++i)
	{
		if (ropes[i] == nullptr)
			continue;
		if (ropes[i]->GetMaxLength() != b2Max(lengths[i], ropes[i]->GetMinLength()))
		{
			ropes[i]->SetMaxLength(lengths[i]);
			ropes[i]->SetLength(lengths[i]);
		}
	}
}

int PulleyJoint::getGroundAnchors(lua_State *L)
{
	WorldLock lock(world);
	b2Vec2 g1 = world->toPixels(joint->GetGroundAnchorA());
	b2Vec2 g2 = world->toPixels(joint->GetGroundAnchorB());
	lua_pushnumber(L, g1.x);
	lua_pushnumber(L, g1.y);
	lua_pushnumber(L, g2.x);
	lua_pushnumber(L, g2.y);
	return 4;
}

void PulleyJoint::setMaxLengths(float max1, float max2)
{
	WorldLock lock(world);
	if (max1 > 0.0f)
		maxLength1 = b2Min(world->toMetres(max1), bound1());
	if (max2 > 0.0f)
		maxLength2 = b2Min(world->toMetres(max2), bound2());
	updateRopes();
}

int PulleyJoint::getMaxLengths(lua_State *L)
{
	WorldLock lock(world);
	lua_pushnumber(L, world->toPixels(maxLength1));
	lua_pushnumber(L, world->toPixels(maxLength2));
	return 2;
}

void PulleyJoint::setConstant(float constant)
{
	WorldLock lock(world);
	joint->*PulleyMembers::constant() = world->toMetres(constant);
	maxLength1 = bound1();
	maxLength2 = bound2();
	updateRopes();
}

float PulleyJoint::getConstant() const
{
	WorldLock lock(world);
	return world->toPixels(joint->*PulleyMembers::constant());
}

float PulleyJoint::getLength1() const
{
	WorldLock lock(world);
	return world->toPixels(joint->GetCurrentLengthA());
}

float PulleyJoint::getLength2() const
{
	WorldLock lock(world);
	return world->toPixels(joint->GetCurrentLengthB());
}

void PulleyJoint::setRatio(float ratio)
{
	WorldLock lock(world);
	// Only the ratio: the constant and the maximum lengths keep their values. The
	// engine's solver divides by nothing here, so any finite ratio is harmless.
	joint->*PulleyMembers::ratio() = ratio;
}

float PulleyJoint::getRatio() const
{
	WorldLock lock(world);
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
