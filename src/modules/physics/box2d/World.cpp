#include "World.h"

#include "Joint.h"

#include "core/Exception.h"

#include <vector>

namespace vemo
{
namespace physics
{
namespace box2d
{

namespace
{

// The velocity and the position iterations of every step.
const int32 ITERATIONS = 10;

} // anonymous namespace

World::World(const b2AABB &worldBox, const b2Vec2 &gravity, bool sleep, int meter)
	: world(nullptr), contacts(this), meter(meter), ground(nullptr), invDt(0.0f), hiddenJoints(0), joints(nullptr)
{
	if (meter < 1)
		throw Exception("The meter must be at least 1.");
	box = toMetres(worldBox);
	if (!box.IsValid())
		throw Exception("Box2D error: worldAABB.IsValid()");

	world = new b2World(toMetres(gravity));
	world->SetAllowSleeping(sleep);
	world->SetContactListener(&contacts);

	b2BodyDef def;
	ground = world->CreateBody(&def);
}

World::~World()
{
	// ~b2World calls no listener; the contact buffer goes after it.
	delete world;
	world = nullptr;
}

void World::toMetres(float &x, float &y) const
{
	x = toMetres(x);
	y = toMetres(y);
}

void World::toPixels(float &x, float &y) const
{
	x = toPixels(x);
	y = toPixels(y);
}

b2Vec2 World::toMetres(const b2Vec2 &v) const
{
	return b2Vec2(toMetres(v.x), toMetres(v.y));
}

b2Vec2 World::toPixels(const b2Vec2 &v) const
{
	return b2Vec2(toPixels(v.x), toPixels(v.y));
}

b2AABB World::toMetres(const b2AABB &aabb) const
{
	b2AABB r;
	r.lowerBound = toMetres(aabb.lowerBound);
	r.upperBound = toMetres(aabb.upperBound);
	return r;
}

b2AABB World::toPixels(const b2AABB &aabb) const
{
	b2AABB r;
	r.lowerBound = toPixels(aabb.lowerBound);
	r.upperBound = toPixels(aabb.upperBound);
	return r;
}

World::Outcome World::update(lua_State *L, float dt)
{
	{
		WorldLock lock(this);
		if (!contacts.isHome(L))
			return FOREIGN;
		// Mid-delivery: its lists are being walked.
		if (contacts.isDelivering())
			return DELIVERING;
		contacts.forgetClosed();
		contacts.updateSensors();
		for (Joint *j = joints; j != nullptr; j = j->nextInWorld)
			j->beforeStep();
		world->Step(dt, ITERATIONS, ITERATIONS);
		invDt = dt > 0.0f ? 1.0f / dt : 0.0f;

		// The world box: a body whose swept shape bounds lie wholly outside it freezes.
		for (b2Body *b = world->GetBodyList(); b != nullptr; b = b->GetNext())
		{
			if (b->GetType() == b2_dynamicBody && b->IsEnabled())
				checkBounds(b);
		}

		if (!contacts.startDelivery())
			return STEPPED;
		// The callbacks may drop every other reference to this world (destroy its bodies
		// and collect its proxy by hand): it lasts until the delivery is over.
		retain();
	}

	bool ok = contacts.deliver(L);
	{
		WorldLock lock(this);
		contacts.endDelivery();
	}
	release();
	return ok ? STEPPED : FAILED;
}

bool World::checkBounds(b2Body *b)
{
	if (!b->IsEnabled())
		return true;
	for (b2Fixture *f = b->GetFixtureList(); f != nullptr; f = f->GetNext())
	{
		const b2AABB &aabb = f->GetAABB(0);
		b2Vec2 d = b2Max(aabb.lowerBound - box.upperBound, box.lowerBound - aabb.upperBound);
		if (!(b2Max(d.x, d.y) < 0.0f))
		{
			freeze(b);
			return true;
		}
	}
	return false;
}

void World::freeze(b2Body *b)
{
	for (Joint *j = joints; j != nullptr;)
	{
		// A joint may let go of its engine joint, and leave the list.
		Joint *next = j->nextInWorld;
		j->beforeFreeze(b);
		j = next;
	}
	b->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	b->SetAngularVelocity(0.0f);
	// Takes the body out of the broad phase; its contacts end here.
	b->SetEnabled(false);
}

void World::addJoint(Joint *j)
{
	j->previousInWorld = nullptr;
	j->nextInWorld = joints;
	if (joints != nullptr)
		joints->previousInWorld = j;
	joints = j;
}

void World::removeJoint(Joint *j)
{
	if (j->previousInWorld != nullptr)
		j->previousInWorld->nextInWorld = j->nextInWorld;
	else if (joints == j)
		joints = j->nextInWorld;
	if (j->nextInWorld != nullptr)
		j->nextInWorld->previousInWorld = j->previousInWorld;
	j->previousInWorld = nullptr;
	j->nextInWorld = nullptr;
}

int World::getGravity(lua_State *L)
{
	b2Vec2 g;
	{
		WorldLock lock(this);
		g = toPixels(world->GetGravity());
	}
	lua_pushnumber(L, g.x);
	lua_pushnumber(L, g.y);
	return 2;
}

void World::setGravity(float x, float y)
{
	WorldLock lock(this);
	world->SetGravity(toMetres(b2Vec2(x, y)));
}

void World::setAllowSleep(bool allow)
{
	WorldLock lock(this);
	if (allow == world->GetAllowSleeping())
		return;
	if (allow)
	{
		world->SetAllowSleeping(true);
		return;
	}
	// Box2D wakes every body when sleeping is turned off; only the flag should change,
	// so whatever slept goes back to sleep.
	std::vector<b2Body *> sleeping;
	for (b2Body *b = world->GetBodyList(); b != nullptr; b = b->GetNext())
	{
		if (b->GetType() == b2_dynamicBody && !b->IsAwake())
			sleeping.push_back(b);
	}
	world->SetAllowSleeping(false);
	for (b2Body *b : sleeping)
		b->SetAwake(false);
}

bool World::isAllowSleep() const
{
	WorldLock lock(this);
	return world->GetAllowSleeping();
}

int World::getBodyCount() const
{
	WorldLock lock(this);
	return world->GetBodyCount();
}

int World::getJointCount() const
{
	WorldLock lock(this);
	return world->GetJointCount() - hiddenJoints;
}

void World::setMeter(int m)
{
	if (m < 1)
		throw Exception("The meter must be at least 1.");
	WorldLock lock(this);
	meter = m;
}

int World::getMeter() const
{
	WorldLock lock(this);
	return meter;
}

} // box2d
} // physics
} // vemo
