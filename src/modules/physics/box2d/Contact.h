#ifndef VEMO_PHYSICS_BOX2D_CONTACT_H
#define VEMO_PHYSICS_BOX2D_CONTACT_H

#include "World.h"

#include "core/Object.h"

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

class ShapeData;

// One contact point as the engine reported it: a snapshot that never changes. While a
// world's list holds it, it holds no reference on the world (the world owns the list);
// once handed to Lua it retains the world, whose meter its getters use.
class Contact : public Object
{
public:
	// Point `point` of the world manifold wm of contact.
	Contact(World *world, b2Contact *contact, const b2WorldManifold &wm, int point);
	virtual ~Contact();

	// Called before the contact leaves its list for Lua.
	void escape();

	float getFriction() const { return friction; }
	float getRestitution() const { return restitution; }
	float getSeparation() const;
	int getPosition(lua_State *L) const;
	int getVelocity(lua_State *L) const;
	int getNormal(lua_State *L) const;

	// The values attached to the two shapes.
	const ShapeData *getData1() const { return data1; }
	const ShapeData *getData2() const { return data2; }

private:
	Contact(const Contact &) = delete;
	Contact &operator=(const Contact &) = delete;

	int pushScaled(lua_State *L, const b2Vec2 &v) const;

	World *world;
	bool retained;
	ShapeData *data1;
	ShapeData *data2;
	b2Vec2 position;
	b2Vec2 velocity;
	b2Vec2 normal;
	float separation;
	float friction;
	float restitution;
};

} // box2d
} // physics
} // vemo

#endif
