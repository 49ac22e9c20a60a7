#ifndef VEMO_PHYSICS_BOX2D_CONTACT_H
#define VEMO_PHYSICS_BOX2D_CONTACT_H

#include "ContactPoint.h"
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

// A contact point handed to Lua: a snapshot that never changes, owned by its proxy.
// It retains its world, whose meter its getters use at the time of the call.
class Contact : public Object
{
public:
	Contact(World *world, const ContactPoint &point);
	virtual ~Contact();

	float getFriction() const { return point.friction; } ///< coefficient
	float getRestitution() const { return point.restitution; } ///< coefficient
	float getSeparation() const; ///< pixels; below 0 the shapes overlap
	int getPosition(lua_State *L) const; ///< pushes pixels, world frame
	int getVelocity(lua_State *L) const; ///< pushes pixels per second
	int getNormal(lua_State *L) const; ///< pushes the unit normal times the meter

private:
	Contact(const Contact &) = delete;
	Contact &operator=(const Contact &) = delete;

	int pushInPixels(lua_State *L, const b2Vec2 &v) const;

	ContactPoint point;
	World *world;
};

} // box2d
} // physics
} // vemo

#endif
