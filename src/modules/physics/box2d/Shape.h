#ifndef VEMO_PHYSICS_BOX2D_SHAPE_H
#define VEMO_PHYSICS_BOX2D_SHAPE_H

// The Box2D side of a shape: one fixture on its body's b2Body.
//
// The fixture's density stays 0 in the engine: Box2D 2.4 recomputes a body's mass from
// its fixtures whenever one goes, and that recomputation asserts on unlucky sums. The
// shape keeps the density, and Body::setMassFromShapes asks the shapes for their mass.

#include "Body.h"
#include "physics/Shape.h"

#include "core/Object.h"
#include "LuaValue.h"

#include <box2d/box2d.h>

extern "C" {
#include <lua.h>
}

namespace vemo
{
namespace physics
{
namespace box2d
{

class Shape;

// The Lua value attached to a shape, and the fixture's user data. Buffered contacts
// hold a share of it, so a contact of a shape destroyed since can still be delivered
// with the shape's value.
class ShapeData : public Object
{
public:
	ShapeData() : ref(nullptr), shape(nullptr) {}
	virtual ~ShapeData() { delete ref; }

	// Pushes the value, or nil (also on a state it does not live in).
	void push(lua_State *L) const;
	// push, with home = LuaValue::universeOf(L).
	void push(lua_State *L, const LuaValue::Universe *home) const
	{
		if (ref != nullptr)
			ref->push(L, home);
		else
			lua_pushnil(L);
	}

	LuaValue *ref;
	// The living shape, or null once it is gone.
	Shape *shape;
};

class Shape : public physics::Shape
{
public:
	// How far from its body's origin (in metres) any part of a shape may reach. Far
	// beyond it single floats leave Box2D's distance code with nothing but rounding,
	// and its asserts end the process.
	static constexpr float MAX_EXTENT = 1.0e6f;

	explicit Shape(Body *body);
	virtual ~Shape();

	Type getType() const;
	Body *getBody() const { return body; }
	b2Fixture *getFixture() const { return fixture; }

	void setFriction(float friction); ///< coefficient
	void setRestitution(float restitution); ///< coefficient: 0 no bounce, 1 elastic
	void setDensity(float density); ///< kg/m²; read by the body's next setMassFromShapes
	void setSensor(bool sensor);
	float getFriction() const; ///< coefficient
	float getRestitution() const; ///< coefficient
	float getDensity() const; ///< kg/m²
	bool isSensor() const;

	void getFilterData(int *v) const; ///< category bits, mask bits, group index
	void setFilterData(const int *v); ///< category bits, mask bits, group index
	int getGroupIndex() const;
	void setGroupIndex(int index);
	int getCategory(lua_State *L) const; ///< pushes the categories, numbers 1-16
	int getMask(lua_State *L) const; ///< pushes the masked categories, numbers 1-16
	int setCategory(lua_State *L); ///< categories as numbers 1-16
	int setMask(lua_State *L); ///< categories as numbers 1-16
	static int pushBits(lua_State *L, unsigned short bits);
	// Raises a Lua error for a number outside 1-16.
	static unsigned short getBits(lua_State *L);

	bool testPoint(float x, float y) const; ///< world point in pixels
	int testSegment(lua_State *L) const; ///< a segment in pixels, world frame
	int getBoundingBox(lua_State *L) const; ///< pixels, world frame
	int getData(lua_State *L) const;
	int setData(lua_State *L);

	// Mass, centre (metres, body frame) and inertia about the body origin, from the
	// shape's own density.
	void computeMass(b2MassData &md) const;

protected:
	// Makes the fixture from geometry in metres (friction 0.5, restitution 0.1).
	void create(const b2Shape &geometry);
	// Sets the filter; contacts follow it from the next step on.
	void refilter(const b2Filter &f);

	Body *body;
	b2Fixture *fixture;
	ShapeData *data;
	float density; ///< kg/m²

private:
	Shape(const Shape &) = delete;
	Shape &operator=(const Shape &) = delete;
};

} // box2d
} // physics
} // vemo

#endif
