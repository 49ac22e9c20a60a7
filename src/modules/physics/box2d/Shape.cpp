#include "Shape.h"

#include "physics/wrap_Physics.h"

extern "C" {
#include <lauxlib.h>
}

namespace vemo
{
namespace physics
{
namespace box2d
{

void ShapeData::push(lua_State *L) const
{
	if (ref != nullptr)
		ref->push(L);
	else
		lua_pushnil(L);
}

Shape::Shape(Body *body) : body(body), fixture(nullptr), data(new ShapeData()), density(1.0f)
{
	body->retain();
	data->shape = this;
}

Shape::~Shape()
{
	{
		// Before the release: the release may take the world (and the lock) with it.
		WorldLock lock(body->getWorld());
		data->shape = nullptr;
		if (fixture != nullptr)
		{
			if (fixture->IsSensor())
				body->getWorld()->countSensor(-1);
			// Ends the fixture's contacts; their remove events keep a share of data.
			body->getB2Body()->DestroyFixture(fixture);
			fixture = nullptr;
			// Box2D recomputed the mass from the (zero) fixture densities.
			body->restoreMassData();
		}
		// Contact points buffered with this value may still be waiting for delivery.
		body->getWorld()->keep(data);
		data = nullptr;
	}
	body->release();
}

void Shape::create(const b2Shape &geometry)
{
	WorldLock lock(body->getWorld());
	b2FixtureDef def;
	def.shape = &geometry;
	def.friction = 0.5f;
	def.restitution = 0.1f;
	def.density = 0.0f;
	def.userData.pointer = (uintptr_t) data;
	fixture = body->getB2Body()->CreateFixture(&def);
}

Shape::Type Shape::getType() const
{
	WorldLock lock(body->getWorld());
	switch (fixture->GetType())
	{
	case b2Shape::e_circle:
		return SHAPE_CIRCLE;
	case b2Shape::e_polygon:
		return SHAPE_POLYGON;
	default:
		return SHAPE_INVALID;
	}
}

void Shape::setFriction(float friction)
{
	WorldLock lock(body->getWorld());
	// The engine mixes two frictions with a square root: a negative one makes NaN.
	if (friction < 0.0f)
		throw Exception("Friction must not be negative.");
	fixture->SetFriction(friction);
}

void Shape::setRestitution(float restitution)
{
	WorldLock lock(body->getWorld());
	fixture->SetRestitution(restitution);
}

void Shape::setDensity(float d)
{
	WorldLock lock(body->getWorld());
	density = d;
}

void Shape::setSensor(bool sensor)
{
	WorldLock lock(body->getWorld());
	if (sensor == fixture->IsSensor())
		return;
	body->getWorld()->countSensor(sensor ? 1 : -1);
	fixture->SetSensor(sensor);
	if (sensor)
		return;
	// A sensor's contact touches without points. The engine evaluates it again only in
	// a step with an awake body on it, but its solver may reach a sleeping body through a
	// joint first and aborts on a touching contact without points: such a contact sits
	// out until it has been evaluated (which enables it again).
	for (b2ContactEdge *e = body->getB2Body()->GetContactList(); e != nullptr; e = e->next)
	{
		b2Contact *c = e->contact;
		bool mine = c->GetFixtureA() == fixture || c->GetFixtureB() == fixture;
		if (mine && c->IsTouching() && c->GetManifold()->pointCount == 0)
			c->SetEnabled(false);
	}
}

float Shape::getFriction() const
{
	WorldLock lock(body->getWorld());
	return fixture->GetFriction();
}

float Shape::getRestitution() const
{
	WorldLock lock(body->getWorld());
	return fixture->GetRestitution();
}

float Shape::getDensity() const
{
	WorldLock lock(body->getWorld());
	return density;
}

bool Shape::isSensor() const
{
	WorldLock lock(body->getWorld());
	return fixture->IsSensor();
}

void Shape::getFilterData(int *v) const
{
	WorldLock lock(body->getWorld());
	const b2Filter &f = fixture->GetFilterData();
	v[0] = f.categoryBits;
	v[1] = f.maskBits;
	v[2] = f.groupIndex;
}

void Shape::setFilterData(const int *v)
{
	WorldLock lock(body->getWorld());
	b2Filter f;
	f.categoryBits = (uint16) (v[0] & 0xFFFF);
	f.maskBits = (uint16) (v[1] & 0xFFFF);
	f.groupIndex = (int16) (uint16) (v[2] & 0xFFFF);
	refilter(f);
}

void Shape::refilter(const b2Filter &f)
{
	fixture->SetFilterData(f);
	// A sleeping body would hang on where its contacts just ended.
	body->getB2Body()->SetAwake(true);
}

int Shape::getGroupIndex() const
{
	WorldLock lock(body->getWorld());
	return fixture->GetFilterData().groupIndex;
}

void Shape::setGroupIndex(int index)
{
	WorldLock lock(body->getWorld());
	b2Filter f = fixture->GetFilterData();
	f.groupIndex = (int16) (uint16) (index & 0xFFFF);
	refilter(f);
}

int Shape::getCategory(lua_State *L) const
{
	unsigned short bits;
	{
		WorldLock lock(body->getWorld());
		bits = fixture->GetFilterData().categoryBits;
	}
	return pushBits(L, bits);
}

int Shape::getMask(lua_State *L) const
{
	unsigned short bits;
	{
		WorldLock lock(body->getWorld());
		bits = (unsigned short) ~fixture->GetFilterData().maskBits;
	}
	return pushBits(L, bits);
}

int Shape::setCategory(lua_State *L)
{
	unsigned short bits = getBits(L);
	WorldLock lock(body->getWorld());
	b2Filter f = fixture->GetFilterData();
	f.categoryBits = bits;
	refilter(f);
	return 0;
}

int Shape::setMask(lua_State *L)
{
	unsigned short bits = getBits(L);
	WorldLock lock(body->getWorld());
	b2Filter f = fixture->GetFilterData();
	f.maskBits = (unsigned short) ~bits;
	refilter(f);
	return 0;
}

int Shape::pushBits(lua_State *L, unsigned short bits)
{
	int count = 0;
	for (int k = 1; k <= 16; ++k)
	{
		if (bits & (1 << (k - 1)))
		{
			lua_pushinteger(L, k);
			++count;
		}
	}
	return count;
}

unsigned short Shape::getBits(lua_State *L)
{
	unsigned short bits = 0;
	int top = lua_gettop(L);
	for (int i = 1; i <= top; ++i)
	{
		lua_Number d = lua_tonumber(L, i);
		// Truncated toward zero; NaN and anything out of range count as 0.
		int n = (d >= 1.0 && d < 17.0) ? (int) d : 0;
		if (n < 1 || n > 16)
			luaL_error(L, "Values must be in range 1-16.");
		bits |= (unsigned short) (1 << (n - 1));
	}
	return bits;
}

bool Shape::testPoint(float x, float y) const
{
	WorldLock lock(body->getWorld());
	return fixture->TestPoint(body->getWorld()->toMetres(b2Vec2(x, y)));
}

int Shape::testSegment(lua_State *L) const
{
	luax_assert_argc(L, 4, 4);
	b2Vec2 p1(luax_tofloat(L, 1), luax_tofloat(L, 2));
	b2Vec2 p2(luax_tofloat(L, 3), luax_tofloat(L, 4));
	World *world = body->getWorld();
	b2RayCastOutput output;
	b2Vec2 n;
	{
		WorldLock lock(world);
		b2RayCastInput input;
		input.p1 = world->toMetres(p1);
		input.p2 = world->toMetres(p2);
		input.maxFraction = 1.0f;
		if (!fixture->GetShape()->RayCast(&output, input, body->getB2Body()->GetTransform(), 0))
			return 0;
		n = world->toPixels(output.normal);
	}
	lua_pushnumber(L, output.fraction);
	lua_pushnumber(L, n.x);
	lua_pushnumber(L, n.y);
	return 3;
}

int Shape::getBoundingBox(lua_State *L) const
{
	luax_assert_argc(L, 0, 0);
	b2AABB aabb;
	{
		WorldLock lock(body->getWorld());
		fixture->GetShape()->ComputeAABB(&aabb, body->getB2Body()->GetTransform(), 0);
		aabb = body->getWorld()->toPixels(aabb);
	}
	lua_pushnumber(L, aabb.lowerBound.x);
	lua_pushnumber(L, aabb.upperBound.y);
	lua_pushnumber(L, aabb.lowerBound.x);
	lua_pushnumber(L, aabb.lowerBound.y);
	lua_pushnumber(L, aabb.upperBound.x);
	lua_pushnumber(L, aabb.lowerBound.y);
	lua_pushnumber(L, aabb.upperBound.x);
	lua_pushnumber(L, aabb.upperBound.y);
	return 8;
}

int Shape::getData(lua_State *L) const
{
	luax_assert_argc(L, 0, 0);
	// Pushing a kept value makes nothing: safe under the lock.
	WorldLock lock(body->getWorld());
	data->push(L);
	return 1;
}

int Shape::setData(lua_State *L)
{
	luax_assert_argc(L, 1, 1);
	// Made before the lock is taken: making it may collect garbage.
	LuaValue *value = luax_refvalue(L);
	LuaValue *old;
	{
		WorldLock lock(body->getWorld());
		old = data->ref;
		// The value to replace lives in another thread's Lua state.
		bool mine = old == nullptr || old->isHomeOrClosed(L);
		data->ref = mine ? value : old;
		if (!mine)
			old = value;
	}
	// Dropped outside the lock; on a refusal, the new value goes.
	bool refused = old == value;
	delete old;
	LuaValue::collect(L);
	if (refused)
		return luaL_error(L, "The value of this shape was set in another thread.");
	return 0;
}

void Shape::computeMass(b2MassData &md) const
{
	WorldLock lock(body->getWorld());
	const b2Shape *s = fixture->GetShape();
	if (s->GetType() != b2Shape::e_polygon)
	{
		s->ComputeMass(&md, density);
		return;
	}

	// Box2D's polygon mass, without its assert: the corners were checked when the
	// shape was made, and a density of any sign may reach here.
	const b2PolygonShape *p = (const b2PolygonShape *) s;
	b2Vec2 center(0.0f, 0.0f);
	float area = 0.0f;
	float I = 0.0f;
	b2Vec2 origin = p->m_vertices[0];
	const float inv3 = 1.0f / 3.0f;
	for (int32 i = 0; i < p->m_count; ++i)
	{
		b2Vec2 e1 = p->m_vertices[i] - origin;
		b2Vec2 e2 = i + 1 < p->m_count ? p->m_vertices[i + 1] - origin : p->m_vertices[0] - origin;
		float D = b2Cross(e1, e2);
		float triangleArea = 0.5f * D;
		area += triangleArea;
		center += triangleArea * inv3 * (e1 + e2);
		float intx2 = e1.x * e1.x + e2.x * e1.x + e2.x * e2.x;
		float inty2 = e1.y * e1.y + e2.y * e1.y + e2.y * e2.y;
		I += (0.25f * inv3 * D) * (intx2 + inty2);
	}
	md.mass = density * area;
	center *= 1.0f / area;
	md.center = center + origin;
	md.I = density * I;
	md.I += md.mass * (b2Dot(md.center, md.center) - b2Dot(center, center));
}

} // box2d
} // physics
} // vemo
