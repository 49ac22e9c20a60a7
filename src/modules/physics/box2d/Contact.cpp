#include "Contact.h"

#include "Shape.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

Contact::Contact(World *world, b2Contact *contact, const b2WorldManifold &wm, int point)
	: world(world), retained(false)
{
	b2Fixture *a = contact->GetFixtureA();
	b2Fixture *b = contact->GetFixtureB();
	data1 = (ShapeData *) a->GetUserData().pointer;
	data2 = (ShapeData *) b->GetUserData().pointer;
	data1->retain();
	data2->retain();

	position = wm.points[point];
	normal = wm.normal;
	separation = wm.separations[point];
	velocity = b->GetBody()->GetLinearVelocityFromWorldPoint(position) -
		a->GetBody()->GetLinearVelocityFromWorldPoint(position);
	friction = contact->GetFriction();
	restitution = contact->GetRestitution();
}

Contact::~Contact()
{
	data1->release();
	data2->release();
	if (retained)
		world->release();
}

void Contact::escape()
{
	if (!retained)
	{
		world->retain();
		retained = true;
	}
}

float Contact::getSeparation() const
{
	return world->scaleUp(separation);
}

int Contact::pushScaled(lua_State *L, const b2Vec2 &v) const
{
	b2Vec2 s = world->scaleUp(v);
	lua_pushnumber(L, s.x);
	lua_pushnumber(L, s.y);
	return 2;
}

int Contact::getPosition(lua_State *L) const
{
	return pushScaled(L, position);
}

int Contact::getVelocity(lua_State *L) const
{
	return pushScaled(L, velocity);
}

int Contact::getNormal(lua_State *L) const
{
	return pushScaled(L, normal);
}

} // box2d
} // physics
} // vemo
