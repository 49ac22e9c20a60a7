#include "PolygonShape.h"

#include "core/Exception.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

PolygonShape::PolygonShape(Body *body, const b2Vec2 *corners, int count) : Shape(body)
{
	if (count < 3 || count > b2_maxPolygonVertices)
		throw Exception("Box2D error: 3 <= count && count <= b2_maxPolygonVertices");

	World *world = body->getWorld();
	b2Vec2 v[b2_maxPolygonVertices];
	for (int i = 0; i < count; ++i)
		v[i] = world->toMetres(corners[i]);

	b2PolygonShape polygon;
	setPolygon(polygon, v, count);
	create(polygon);
}

PolygonShape::PolygonShape(Body *body, const b2PolygonShape &box) : Shape(body)
{
	World *world = body->getWorld();
	int count = box.m_count;
	b2Vec2 v[b2_maxPolygonVertices];
	for (int i = 0; i < count; ++i)
		v[i] = world->toMetres(box.m_vertices[i]);

	b2PolygonShape polygon;
	setPolygon(polygon, v, count);
	// Dividing by the meter moves the corners but turns no edge, so the box's own unit
	// normals still hold. Derived again from the divided corners they can come out a
	// rounding short of unit length ((0, 0.99999994) for a floor 808 pixels wide at 30
	// pixels a metre), and every contact with that edge then differs from the box
	// Box2D itself makes. A box with negative sides has its corners turned half a turn
	// against those normals: it keeps the derived ones.
	bool matches = true;
	for (int i = 0; i < count; ++i)
		matches = matches && b2Dot(box.m_normals[i], polygon.m_normals[i]) > 0.5f;
	if (matches)
	{
		for (int i = 0; i < count; ++i)
			polygon.m_normals[i] = box.m_normals[i];
		polygon.m_centroid = world->toMetres(box.m_centroid);
	}
	create(polygon);
}

void PolygonShape::setPolygon(b2PolygonShape &p, const b2Vec2 *v, int count)
{
	if (count < 3 || count > b2_maxPolygonVertices)
		throw Exception("Box2D error: 3 <= count && count <= b2_maxPolygonVertices");

	for (int i = 0; i < count; ++i)
	{
		if (!(b2Abs(v[i].x) <= MAX_EXTENT && b2Abs(v[i].y) <= MAX_EXTENT))
			throw Exception("Box2D error: shape reaches beyond 1e6 metres from its body");
	}

	// Box2D welds corners closer than this into one.
	const float weld = 0.5f * b2_linearSlop;
	for (int i = 0; i < count; ++i)
	{
		b2Vec2 edge = v[i + 1 < count ? i + 1 : 0] - v[i];
		if (!(edge.LengthSquared() > weld * weld))
			throw Exception("Box2D error: polygon corners must be distinct");
	}

	// The area as Box2D's mass computation sums it, which asserts on it.
	float area = 0.0f;
	for (int i = 0; i < count; ++i)
	{
		b2Vec2 e1 = v[i] - v[0];
		b2Vec2 e2 = (i + 1 < count ? v[i + 1] : v[0]) - v[0];
		area += 0.5f * b2Cross(e1, e2);
	}
	if (!(area > b2_epsilon))
		throw Exception("Box2D error: polygon corners must run counter-clockwise around a positive area");

	for (int i = 0; i < count; ++i)
	{
		b2Vec2 a = v[i];
		b2Vec2 e = v[i + 1 < count ? i + 1 : 0] - a;
		for (int j = 0; j < count; ++j)
		{
			if (j == i || j == (i + 1) % count)
				continue;
			if (!(b2Cross(e, v[j] - a) > 0.0f))
				throw Exception("Box2D error: polygon must be convex");
		}
	}

	p.m_count = count;
	b2Vec2 c(0.0f, 0.0f);
	float sum = 0.0f;
	const float inv3 = 1.0f / 3.0f;
	for (int i = 0; i < count; ++i)
	{
		p.m_vertices[i] = v[i];
		b2Vec2 edge = v[i + 1 < count ? i + 1 : 0] - v[i];
		p.m_normals[i] = b2Cross(edge, 1.0f);
		p.m_normals[i].Normalize();

		b2Vec2 p2 = v[i] - v[0];
		b2Vec2 p3 = (i + 1 < count ? v[i + 1] : v[0]) - v[0];
		float triangleArea = 0.5f * b2Cross(p2, p3);
		sum += triangleArea;
		c += triangleArea * inv3 * (p2 + p3);
	}
	p.m_centroid = (1.0f / sum) * c + v[0];

	// Too thin: an edge closer to the centroid than the engine's slop leaves its
	// distance and time-of-impact code nothing to work with.
	for (int i = 0; i < count; ++i)
	{
		if (!(b2Dot(p.m_normals[i], v[i] - p.m_centroid) >= b2_linearSlop))
			throw Exception("Box2D error: polygon is too thin");
	}
}

int PolygonShape::getPoints(lua_State *L) const
{
	WorldLock lock(body->getWorld());
	const b2PolygonShape *p = (const b2PolygonShape *) fixture->GetShape();
	World *world = body->getWorld();
	b2Body *b = body->getB2Body();
	for (int i = 0; i < p->m_count; ++i)
	{
		b2Vec2 w = world->toPixels(b->GetWorldPoint(p->m_vertices[i]));
		lua_pushnumber(L, w.x);
		lua_pushnumber(L, w.y);
	}
	return p->m_count * 2;
}

} // box2d
} // physics
} // vemo
