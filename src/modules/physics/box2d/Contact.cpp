/*
 * Copies one point of a Box2D contact into plain values, which a Contact later hands to Lua in
 * pixels, keeping its world alive meanwhile.
 */
#include "Contact.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

void ContactPoint::set(b2Contact *contact, const b2WorldManifold &wm, int i)
{
	b2Fixture *a = contact->GetFixtureA();
	b2Fixture *b = contact->GetFixtureB();
	// Borrowed, not retained: ContactBuffer::keep holds a destroyed shape's value while points
	// still wait.
	data1 = (ShapeData *) a->GetUserData().pointer;
	data2 = (ShapeData *) b->GetUserData().pointer;
	position = wm.points[i];
	normal = wm.normal;
	separation = wm.separations[i];
	// Second body relative to the first: 3 m/s against 1 m/s along x gives (2, 0).
	velocity = b->GetBody()->GetLinearVelocityFromWorldPoint(position) -
		a->GetBody()->GetLinearVelocityFromWorldPoint(position);
	friction = contact->GetFriction();
	restitution = contact->GetRestitution();
}

Contact::Contact(World *world, const ContactPoint &point) : point(point), world(world)
{
	// The shapes' values are the delivery's business, not the snapshot's.
	this->point.data1 = nullptr;
	this->point.data2 = nullptr;
	world->retain();
}

Contact::~Contact()
{
	world->release();
}

float Contact::getSeparation() const
{
	WorldLock lock(world);
	return world->toPixels(point.separation);
}

int Contact::pushInPixels(lua_State *L, const b2Vec2 &v) const
{
	// Scales the normal as well: at 30 pixels per metre, (0, 1) is pushed as 0 and 30.
	b2Vec2 s = world->toPixels(v);
	lua_pushnumber(L, s.x);
	lua_pushnumber(L, s.y);
	return 2;
}

int Contact::getPosition(lua_State *L) const
{
	WorldLock lock(world);
	return pushInPixels(L, point.position);
}

int Contact::getVelocity(lua_State *L) const
{
	WorldLock lock(world);
	return pushInPixels(L, point.velocity);
}

int Contact::getNormal(lua_State *L) const
{
	WorldLock lock(world);
	return pushInPixels(L, point.normal);
}

} // box2d
} // physics
} // vemo
