/*
 * Wraps a Box2D body for callers that work in pixels: positions, points and linear velocities are
 * converted to metres on the way in and back on the way out, while forces, impulses, masses and
 * inertia pass unscaled. Mass, centre, inertia and damping are also kept here as they were set,
 * because Box2D may hold adjusted values. Mass changes end in applyMassData, which also decides
 * whether the body is static or dynamic. Methods lock the world and call each other while holding
 * the lock, so it must allow nesting; transform, setTransform and applyMassData rely on their
 * caller's lock.
 */
#include "Body.h"

#include "Shape.h"

#include "core/Exception.h"

#include <cmath>

namespace vemo
{
namespace physics
{
namespace box2d
{

namespace
{

bool isFinite(float x)
{
	return std::isfinite(x);
}

} // anonymous namespace

Body::Body(World *world, const b2Vec2 &position, float m, float i)
	: world(world), body(nullptr), mass(0.0f), center(0.0f, 0.0f), inertia(0.0f), fixedRotation(false),
	  linearDamping(0.0f), angularDamping(0.0f)
{
	world->retain();
	WorldLock lock(world);
	b2BodyDef def;
	// Only a starting state: setMassData below makes the body dynamic if m or i is positive.
	def.type = b2_staticBody;
	def.position = world->toMetres(position);
	body = world->getB2World()->CreateBody(&def);
	try
	{
		setMassData(m, b2Vec2(0.0f, 0.0f), i);
	}
	catch (...)
	{
		// The destructor does not run for a constructor that throws, so the engine body and the
		// world reference are given back here.
		world->getB2World()->DestroyBody(body);
		world->release();
		throw;
	}
}

Body::~Body()
{
	{
		// Before the release: the release may take the b2World (and the lock) with it.
		WorldLock lock(world);
		world->getB2World()->DestroyBody(body);
		body = nullptr;
	}
	world->release();
}

float Body::getX() const
{
	WorldLock lock(world);
	return world->toPixels(body->GetPosition().x);
}

float Body::getY() const
{
	WorldLock lock(world);
	return world->toPixels(body->GetPosition().y);
}

float Body::getAngle() const
{
	WorldLock lock(world);
	return body->GetAngle();
}

float Body::getAngularVelocity() const
{
	WorldLock lock(world);
	return body->GetAngularVelocity();
}

float Body::getMass() const
{
	WorldLock lock(world);
	// The stored value, since Box2D would report 1 for a dynamic body given a mass of 0.
	return mass;
}

float Body::getInertia() const
{
	WorldLock lock(world);
	return inertia;
}

float Body::getAngularDamping() const
{
	WorldLock lock(world);
	// As it was set, even if negative, when Box2D was given 0 instead.
	return angularDamping;
}

float Body::getLinearDamping() const
{
	WorldLock lock(world);
	return linearDamping;
}

void Body::getPosition(float &x, float &y) const
{
	WorldLock lock(world);
	b2Vec2 v = world->toPixels(body->GetPosition());
	x = v.x;
	y = v.y;
}

void Body::getLinearVelocity(float &x, float &y) const
{
	WorldLock lock(world);
	b2Vec2 v = world->toPixels(body->GetLinearVelocity());
	x = v.x;
	y = v.y;
}

// A static body keeps the centre it was given (Box2D 2.4 puts it at the origin).
void Body::getWorldCenter(float &x, float &y) const
{
	WorldLock lock(world);
	b2Vec2 v = world->toPixels(isStatic() ? body->GetWorldPoint(center) : body->GetWorldCenter());
	x = v.x;
	y = v.y;
}

void Body::getLocalCenter(float &x, float &y) const
{
	WorldLock lock(world);
	b2Vec2 v = world->toPixels(isStatic() ? center : body->GetLocalCenter());
	x = v.x;
	y = v.y;
}

// A point or vector in pixels through one of the engine's conversions, which work in metres.
void Body::transform(b2Vec2 (b2Body::*convert)(const b2Vec2 &) const, float x, float y, float &rx, float &ry) const
{
	b2Vec2 v = world->toPixels((body->*convert)(world->toMetres(b2Vec2(x, y))));
	rx = v.x;
	ry = v.y;
}

void Body::getWorldPoint(float x, float y, float &rx, float &ry) const
{
	WorldLock lock(world);
	transform(&b2Body::GetWorldPoint, x, y, rx, ry);
}

void Body::getWorldVector(float x, float y, float &rx, float &ry) const
{
	WorldLock lock(world);
	transform(&b2Body::GetWorldVector, x, y, rx, ry);
}

void Body::getLocalPoint(float x, float y, float &rx, float &ry) const
{
	WorldLock lock(world);
	transform(&b2Body::GetLocalPoint, x, y, rx, ry);
}

void Body::getLocalVector(float x, float y, float &rx, float &ry) const
{
	WorldLock lock(world);
	transform(&b2Body::GetLocalVector, x, y, rx, ry);
}

void Body::getLinearVelocityFromWorldPoint(float x, float y, float &rx, float &ry) const
{
	WorldLock lock(world);
	transform(&b2Body::GetLinearVelocityFromWorldPoint, x, y, rx, ry);
}

void Body::getLinearVelocityFromLocalPoint(float x, float y, float &rx, float &ry) const
{
	WorldLock lock(world);
	transform(&b2Body::GetLinearVelocityFromLocalPoint, x, y, rx, ry);
}

// The position is in metres, already converted by the callers.
void Body::setTransform(const b2Vec2 &position, float angle)
{
	// A frozen body stays where it froze.
	if (!body->IsEnabled())
		return;
	body->SetTransform(position, angle);
	world->checkBounds(body);
}

void Body::setX(float x)
{
	WorldLock lock(world);
	// toMetres scales both parts of the vector, so the coordinate that stays is read back in
	// pixels too.
	setTransform(world->toMetres(b2Vec2(x, getY())), body->GetAngle());
}

void Body::setY(float y)
{
	WorldLock lock(world);
	setTransform(world->toMetres(b2Vec2(getX(), y)), body->GetAngle());
}

void Body::setPosition(float x, float y)
{
	WorldLock lock(world);
	setTransform(world->toMetres(b2Vec2(x, y)), body->GetAngle());
}

void Body::setAngle(float angle)
{
	WorldLock lock(world);
	setTransform(body->GetPosition(), angle);
}

void Body::setLinearVelocity(float x, float y)
{
	WorldLock lock(world);
	body->SetLinearVelocity(world->toMetres(b2Vec2(x, y)));
}

void Body::setAngularVelocity(float omega)
{
	WorldLock lock(world);
	body->SetAngularVelocity(omega);
}

// Box2D 2.4 divides the velocity by 1 + dt * damping, where a negative damping can
// divide by zero; a damping below 0 had no effect in the clamped form games know.
void Body::setLinearDamping(float damping)
{
	WorldLock lock(world);
	linearDamping = damping;
	body->SetLinearDamping(damping > 0.0f ? damping : 0.0f);
}

void Body::setAngularDamping(float damping)
{
	WorldLock lock(world);
	angularDamping = damping;
	body->SetAngularDamping(damping > 0.0f ? damping : 0.0f);
}

void Body::setMass(float x, float y, float m, float i)
{
	WorldLock lock(world);
	b2Vec2 c = world->toMetres(b2Vec2(x, y));
	// Written as a negated <= so that NaN, which fails every comparison, is refused as well.
	if (!(b2Abs(c.x) <= Shape::MAX_EXTENT && b2Abs(c.y) <= Shape::MAX_EXTENT))
		throw Exception("Box2D error: centre of mass beyond 1e6 metres from its body");
	setMassData(m, c, i);
}

void Body::setInertia(float i)
{
	WorldLock lock(world);
	// Mass and centre stay as they are. A positive inertia makes even a body without mass dynamic,
	// unless its rotation is fixed.
	setMassData(mass, isStatic() ? center : body->GetLocalCenter(), i);
}

// Adds up the masses of the shapes, averages their centres by mass and moves the total inertia to
// the common centre. Masses 1 and 3 centred at x = 0 and x = 4 give m = 4 and c.x = 12 / 4 = 3. If
// no shape has density, everything stays 0 and the body becomes static.
void Body::setMassFromShapes()
{
	WorldLock lock(world);
	float m = 0.0f;
	b2Vec2 c(0.0f, 0.0f);
	float I = 0.0f;
	for (b2Fixture *f = body->GetFixtureList(); f != nullptr; f = f->GetNext())
	{
		ShapeData *d = (ShapeData *) f->GetUserData().pointer;
		if (d == nullptr || d->shape == nullptr || d->shape->getDensity() == 0.0f)
			continue;
		b2MassData md;
		d->shape->computeMass(md);
		m += md.mass;
		c += md.mass * md.center;
		I += md.I;
	}

	if (m > 0.0f)
		c *= 1.0f / m;

	if (I > 0.0f && !fixedRotation)
	{
		// The sum is about the body origin, but setMassData expects inertia about the centre of
		// mass. In the example above, a sum of 50 loses 4 * 9 = 36 and leaves 14.
		I -= m * b2Dot(c, c);
		if (!(I > 0.0f))
			throw Exception("Box2D error: m_I > 0.0f");
	}
	else
		I = 0.0f;

	if (!isFinite(m) || !isFinite(c.x) || !isFinite(c.y) || !isFinite(I))
		throw Exception("Box2D error: mass data out of range");

	setMassData(m, c, I);
}

void Body::setMassData(float m, const b2Vec2 &c, float i)
{
	WorldLock lock(world);
	// An inertia of 0 is how Box2D keeps a body from turning, and 0 is then also what gets stored.
	applyMassData(m, c, fixedRotation ? 0.0f : i);
}

// Puts the stored mass data back into Box2D, which recomputes it from the fixtures in calls such
// as DestroyFixture. A static body has none to restore.
void Body::restoreMassData()
{
	WorldLock lock(world);
	if (body->GetType() != b2_dynamicBody)
		return;
	try
	{
		applyMassData(mass, center, inertia);
	}
	catch (const std::exception &)
	{
		// These very values were taken before.
	}
}

// Takes the inertia about the centre of mass. Every check that can throw comes before the type,
// the engine's mass data or the stored values are touched, so a refused call leaves the body as it
// was.
void Body::applyMassData(float m, const b2Vec2 &c, float I)
{
	// Static needs both to be without a positive value, and NaN counts as not positive. Mass 0
	// with inertia 5 therefore gives a dynamic body.
	bool isStatic = !(m > 0.0f) && !(I > 0.0f);
	if (isStatic)
	{
		if (body->GetType() != b2_staticBody)
			body->SetType(b2_staticBody);
		mass = m;
		center = c;
		inertia = 0.0f;
		return;
	}

	// Box2D takes a mass of 0 or less as 1, and the inertia about the body origin, from
	// which it subtracts mass * |c|^2 again and asserts that something positive is left.
	float engineMass = m > 0.0f ? m : 1.0f;
	b2MassData md;
	md.mass = m;
	md.center = c;
	md.I = 0.0f;
	// The engine works with the inverse mass, which overflows for a tiny mass: 1 / 1e-40 is
	// infinite as a float.
	if (!isFinite(1.0f / engineMass))
		throw Exception("Box2D error: mass data out of range");
	if (I > 0.0f)
	{
		// With mass 2, |c|^2 = 9 and I = 5, shift is 18 and origin 23; the engine takes 18 off
		// again and is left with 5.
		float shift = engineMass * b2Dot(c, c);
		float origin = I + shift;
		for (int guard = 0; guard < 4 && isFinite(origin) && !(origin - shift > 0.0f); ++guard)
			origin = std::nextafter(origin, INFINITY);
		float left = origin - shift;
		if (!isFinite(shift) || !isFinite(origin) || !(left > 0.0f) || !isFinite(1.0f / left))
			throw Exception("Box2D error: mass data out of range");
		md.I = origin;
	}

	// The type comes first because SetMassData ignores a body that is not dynamic, and SetType
	// itself resets the mass from the fixtures.
	if (body->GetType() != b2_dynamicBody)
		body->SetType(b2_dynamicBody);
	body->SetMassData(&md);
	mass = m;
	center = c;
	inertia = I > 0.0f ? I : 0.0f;
}

void Body::applyForce(float fx, float fy)
{
	WorldLock lock(world);
	// Acting at the centre of mass, the force adds no spin. The last argument wakes a sleeping
	// body, for which Box2D would otherwise drop the force.
	body->ApplyForce(b2Vec2(fx, fy), body->GetWorldCenter(), true);
}

void Body::applyForce(float fx, float fy, float px, float py)
{
	WorldLock lock(world);
	// Only the point of application is converted; away from the centre of mass the force can also
	// turn the body.
	body->ApplyForce(b2Vec2(fx, fy), world->toMetres(b2Vec2(px, py)), true);
}

void Body::applyImpulse(float ix, float iy)
{
	WorldLock lock(world);
	// Changes the velocity at once, where a force acts over the next step.
	body->ApplyLinearImpulse(b2Vec2(ix, iy), body->GetWorldCenter(), true);
}

void Body::applyImpulse(float ix, float iy, float px, float py)
{
	WorldLock lock(world);
	body->ApplyLinearImpulse(b2Vec2(ix, iy), world->toMetres(b2Vec2(px, py)), true);
}

void Body::applyTorque(float torque)
{
	WorldLock lock(world);
	body->ApplyTorque(torque, true);
}

bool Body::isBullet() const
{
	WorldLock lock(world);
	return body->IsBullet();
}

void Body::setBullet(bool bullet)
{
	WorldLock lock(world);
	body->SetBullet(bullet);
}

bool Body::isStatic() const
{
	WorldLock lock(world);
	return body->GetType() == b2_staticBody;
}

bool Body::isDynamic() const
{
	WorldLock lock(world);
	return body->GetType() == b2_dynamicBody;
}

bool Body::isFrozen() const
{
	WorldLock lock(world);
	// Nothing else disables a body.
	return !body->IsEnabled();
}

bool Body::isSleeping() const
{
	WorldLock lock(world);
	// Box2D 2.4 never counts a static body as awake.
	return body->GetType() == b2_dynamicBody && !body->IsAwake();
}

void Body::setAllowSleeping(bool allow)
{
	WorldLock lock(world);
	// Forbidding sleep also wakes the body in Box2D.
	body->SetSleepingAllowed(allow);
}

void Body::putToSleep()
{
	WorldLock lock(world);
	// Box2D also clears the velocities and pending forces of a body it puts to sleep, so wakeUp
	// does not resume the old motion.
	body->SetAwake(false);
}

void Body::wakeUp()
{
	WorldLock lock(world);
	body->SetAwake(true);
}

void Body::setFixedRotation(bool fixed)
{
	WorldLock lock(world);
	// Only the flag changes here; it takes effect when setMassData or setMassFromShapes next reads
	// it.
	fixedRotation = fixed;
}

bool Body::getFixedRotation() const
{
	WorldLock lock(world);
	return fixedRotation;
}

} // box2d
} // physics
} // vemo
