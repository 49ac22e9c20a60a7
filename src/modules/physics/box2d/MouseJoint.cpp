#include "physics/box2d/MouseJoint.h"

#include "core/Exception.h"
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

// The spring that pulls the body: 5 Hz with a damping ratio of 0.7, tuned for steps
// of 1/60 s, as the joint always was here.
const float FREQUENCY = 5.0f;
const float DAMPING_RATIO = 0.7f;
const float TIME_STEP = 1.0f / 60.0f;

} // anonymous namespace

MouseJoint::MouseJoint(Body *body, float x, float y)
	: Joint(body)
	, joint(nullptr)
{
	// The mass as the game set it: the engine gives a dynamic body of mass 0 a mass of 1.
	float mass = body->getMass();

	// A body without mass gives a spring without stiffness, which the solver cannot
	// use; refuse it before the engine sees it.
	float omega = 2.0f * b2_pi * FREQUENCY;
	float d = 2.0f * mass * DAMPING_RATIO * omega;
	float k = (TIME_STEP * mass) * (omega * omega);
	if (!(d + k > b2_epsilon))
		throw Exception("Box2D error: d + k > B2_FLT_EPSILON");

	b2MouseJointDef def;
	def.bodyA = world->getGroundBody();
	def.bodyB = body->getB2Body();
	def.target = world->toMetres(b2Vec2(x, y));
	def.maxForce = mass * 1000.0f;
	joint = (b2MouseJoint *) createJoint(&def);
	updateSpring();
}

void MouseJoint::updateSpring()
{
	WorldLock lock(world);
	// The same spring in the engine's terms, for a body pulled against static ground
	// (capped: the solver turns an infinite stiffness into NaN). A body whose mass was
	// set to 0 since keeps the last spring it had: one without stiffness would hold the
	// body where it is instead of pulling it.
	float mass = body1->getMass();
	if (!(mass > 0.0f))
		return;
	float omega = 2.0f * b2_pi * FREQUENCY;
	joint->SetStiffness(b2Min(mass * omega * omega, FLT_MAX));
	joint->SetDamping(b2Min(2.0f * mass * DAMPING_RATIO * omega, FLT_MAX));
}

MouseJoint::~MouseJoint()
{
	WorldLock lock(world);
	destroyJoint(joint);
	joint = nullptr;
}

void MouseJoint::setTarget(float x, float y)
{
	WorldLock lock(world);
	joint->SetTarget(world->toMetres(b2Vec2(x, y)));
	// The engine wakes the body only for a target that moved.
	joint->GetBodyB()->SetAwake(true);
}

int MouseJoint::getTarget(lua_State *L)
{
	WorldLock lock(world);
	b2Vec2 t = world->toPixels(joint->GetTarget());
	lua_pushnumber(L, t.x);
	lua_pushnumber(L, t.y);
	return 2;
}

void MouseJoint::setMaxForce(float force)
{
	WorldLock lock(world);
	joint->SetMaxForce(force);
}

float MouseJoint::getMaxForce() const
{
	WorldLock lock(world);
	return joint->GetMaxForce();
}

} // box2d
} // physics
} // vemo
