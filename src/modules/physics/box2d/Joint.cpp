#include "physics/box2d/Joint.h"

#include "core/Exception.h"
#include "physics/box2d/Body.h"
#include "physics/box2d/GearJoint.h"
#include "physics/box2d/World.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

namespace
{

// The engine keeps the collide-connected flag protected and offers only a getter;
// a pointer to the member, formed through a derived class, reaches it legally.
struct JointFlags : b2Joint
{
	static bool b2Joint::*collideConnected() { return &JointFlags::m_collideConnected; }
};

// The checks the engine would abort on: it cannot join two worlds or a body to itself.
Body *checkBodies(Body *body1, Body *body2)
{
	if (body2 != nullptr && body1->getWorld() != body2->getWorld())
		throw Exception("Cannot join bodies of different worlds.");
	if (body1 == body2)
		throw Exception("Box2D error: def->bodyA != def->bodyB");
	return body1;
}

// The engine judges a pair of shapes when the pair appears, and finds pairs again only
// for shapes that move; refiltering makes it judge the pairs of the body again at the
// next step, ending the contacts it now refuses and finding those it now allows.
void refilter(b2Body *body)
{
	for (b2Fixture *f = body->GetFixtureList(); f != nullptr; f = f->GetNext())
		f->Refilter();
}

} // anonymous namespace

Joint::Joint(Body *body1, Body *body2)
	: body1(checkBodies(body1, body2))
	, body2(body2)
	, joint(nullptr)
	, world(body1->getWorld())
	, collideConnected(false)
	, previousInWorld(nullptr)
	, nextInWorld(nullptr)
{
	body1->retain();
	body2->retain();
}

Joint::Joint(Body *body1)
	: body1(body1)
	, body2(nullptr)
	, joint(nullptr)
	, world(body1->getWorld())
	, collideConnected(false)
	, previousInWorld(nullptr)
	, nextInWorld(nullptr)
{
	body1->retain();
}

Joint::~Joint()
{
	// The kinds destroy their engine joint themselves; this only catches a joint that
	// is still there. It must go before the bodies: releasing one may destroy it.
	{
		WorldLock lock(world);
		if (joint != nullptr)
			destroyJoint(joint);
	}
	body1->release();
	if (body2 != nullptr)
		body2->release();
}

Joint::Type Joint::getType() const
{
	WorldLock lock(world);
	// Only a gear is ever left without its engine joint.
	if (joint == nullptr)
		return JOINT_GEAR;
	switch (joint->GetType())
	{
	case e_revoluteJoint:
		return JOINT_REVOLUTE;
	case e_prismaticJoint:
		return JOINT_PRISMATIC;
	case e_distanceJoint:
		return JOINT_DISTANCE;
	case e_pulleyJoint:
		return JOINT_PULLEY;
	case e_mouseJoint:
		return JOINT_MOUSE;
	case e_gearJoint:
		return JOINT_GEAR;
	default:
		return JOINT_INVALID;
	}
}

int Joint::getAnchors(lua_State *L)
{
	WorldLock lock(world);
	b2Vec2 a1, a2;
	if (joint != nullptr)
	{
		a1 = joint->GetAnchorA();
		a2 = joint->GetAnchorB();
	}
	else
		static_cast<GearJoint *>(this)->getEngineAnchors(a1, a2);
	a1 = world->toPixels(a1);
	a2 = world->toPixels(a2);
	lua_pushnumber(L, a1.x);
	lua_pushnumber(L, a1.y);
	lua_pushnumber(L, a2.x);
	lua_pushnumber(L, a2.y);
	return 4;
}

int Joint::getReactionForce(lua_State *L)
{
	WorldLock lock(world);
	b2Vec2 f = joint != nullptr ? joint->GetReactionForce(getInverseStep()) : b2Vec2(0.0f, 0.0f);
	lua_pushnumber(L, f.x);
	lua_pushnumber(L, f.y);
	return 2;
}

float Joint::getReactionTorque()
{
	WorldLock lock(world);
	return joint != nullptr ? joint->GetReactionTorque(getInverseStep()) : 0.0f;
}

void Joint::setCollideConnected(bool collide)
{
	WorldLock lock(world);
	if (joint == nullptr)
	{
		collideConnected = collide;
		return;
	}
	bool &flag = joint->*JointFlags::collideConnected();
	if (flag == collide)
		return;
	flag = collide;

	refilter(joint->GetBodyB());
}

bool Joint::getCollideConnected() const
{
	WorldLock lock(world);
	return joint != nullptr ? joint->GetCollideConnected() : collideConnected;
}

b2Joint *Joint::createJoint(b2JointDef *def)
{
	b2World *w = world->getB2World();
	// Nothing runs inside a step, but a locked world aborts the process: refuse it.
	if (w->IsLocked())
		throw Exception("Box2D error: m_world->IsLocked() == false");
	joint = w->CreateJoint(def);
	world->addJoint(this);
	return joint;
}

void Joint::destroyJoint(b2Joint *j)
{
	b2Body *b = j->GetBodyB();
	bool collide = j->GetCollideConnected();
	world->getB2World()->DestroyJoint(j);
	if (j == joint)
	{
		world->removeJoint(this);
		joint = nullptr;
		collideConnected = collide;
	}
	// Shapes the joint kept apart may collide from now on, even where they overlap.
	if (!collide)
		refilter(b);
}

float Joint::getInverseStep() const
{
	return world->getInverseStep();
}

} // box2d
} // physics
} // vemo
