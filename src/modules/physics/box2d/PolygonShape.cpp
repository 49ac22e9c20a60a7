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
		v[i] = world->scaleDown(corners[i]);

	b2PolygonShape polygon;
	setPolygon(polygon, v, count);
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
	const b2PolygonShape *p = (const b2PolygonShape *) fixture->GetShape();
	World *world = body->getWorld();
	b2Body *b = body->getB2Body();
	for (int i = 0; i < p->m_count; ++i)
	{
		b2Vec2 w = world->scaleUp(b->GetWorldPoint(p->m_vertices[i]));
		lua_pushnumber(L, w.x);
		lua_pushnumber(L, w.y);
	}
	return p->m_count * 2;
}

} // box2d
} // physics
} // vemo
