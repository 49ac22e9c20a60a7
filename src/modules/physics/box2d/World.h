#ifndef VEMO_PHYSICS_BOX2D_WORLD_H
#define VEMO_PHYSICS_BOX2D_WORLD_H

// One simulation: a b2World, the box that bounds it, and the meter (pixels per metre)
// that converts every length crossing between Lua and the engine.
//
// Ownership runs one way only. A Body retains its World; a shape retains its Body; a
// joint retains its Body (or Bodies); a Contact handed to Lua retains its World. The
// World keeps no reference to any of them, and contacts waiting in its ContactBuffer
// hold none on it (so a world with buffered contacts is still freed when the game drops it).
//
// Destruction and joints. Box2D 2.4 destroys the joints attached to a body in
// b2World::DestroyBody and everything left in ~b2World. Neither can happen behind a
// joint's back here: a joint retains its bodies and a body retains its world, so
// ~Body (the only caller of DestroyBody) runs when no joint of ours is left on that
// body, and the b2World is deleted after the last Body. That is why the world
// installs no b2DestructionListener. The rules for joint code are:
//   - create the b2Joint with Joint::createJoint(), which also puts the joint on the
//     world's list of joints whose hooks it calls, and destroy it with
//     Joint::destroyJoint() in the joint's own destructor, under the lock, before
//     releasing the bodies (an engine joint that serves one of ours, such as a
//     pulley's rope, goes through the b2World and carries no hooks);
//   - a joint that depends on other joints (a gear) must keep them alive itself.
// A body that leaves the world box is frozen (see Body::isFrozen): it is disabled in
// the engine, which keeps its joints but stops simulating them. Only a gear that couples
// a joint hanging from that body loses its engine joint (Joint::beforeFreeze): the
// engine's gear would go on reading the frozen body's slot of steps it takes no part in.
//
// Locking. A world and everything in it may be used from several threads at once (its
// objects travel in thread messages). Every native operation on the world, its bodies,
// shapes, joints and contacts holds the world's lock (WorldLock), and so does the step;
// Lua never runs while it is held: contact events are only buffered during the step and
// handed to the game's callbacks after it, with the lock let go around every call. A
// callback may so use any physics function, and a thread that waits for a message while
// another steps cannot hold up the world. The lock comes after the garbage-collection
// lock (a proxy's __gc destroys under it) and after every mailbox lock, and nothing that
// holds it takes either.

#include "ContactBuffer.h"

#include "core/Object.h"

#include <box2d/box2d.h>

#include <mutex>
#include <vector>

extern "C" {
#include <lua.h>
}

namespace vemo
{
namespace physics
{
namespace box2d
{

class Joint;
class ShapeData;

class World : public Object
{
public:
	// box in pixels; gravity in pixels per second²; meter in pixels per metre (at least 1).
	World(const b2AABB &box, const b2Vec2 &gravity, bool sleep, int meter);
	virtual ~World();

	// What update did.
	enum Outcome
	{
		STEPPED,
		// A callback raised an error; the error value is on top of L's stack.
		FAILED,
		// Not stepped: a callback lives in another thread's Lua state.
		FOREIGN,
		// Not stepped: the world is delivering (update was called from a callback).
		DELIVERING,
	};

	// Steps the engine and delivers the buffered contacts on L.
	Outcome update(lua_State *L, float dt); ///< dt in seconds

	// Work on L's stack, the World already removed (see ContactBuffer).
	bool setCallbacks(lua_State *L) { return contacts.setCallbacks(L); }
	int getCallbacks(lua_State *L) { return contacts.getCallbacks(L); }
	int getGravity(lua_State *L); ///< pushes pixels per second²

	void setGravity(float x, float y); ///< pixels per second²
	void setAllowSleep(bool allow);
	bool isAllowSleep() const;
	int getBodyCount() const;
	int getJointCount() const;
	void setMeter(int meter); ///< pixels per metre
	int getMeter() const; ///< pixels per metre

	// Lengths between pixels and metres, by the meter (pixels per metre); the pairs
	// convert in place.
	float toMetres(float x) const { return x / (float) meter; }
	float toPixels(float x) const { return (float) meter * x; }
	void toMetres(float &x, float &y) const;
	void toPixels(float &x, float &y) const;
	b2Vec2 toMetres(const b2Vec2 &v) const;
	b2Vec2 toPixels(const b2Vec2 &v) const;
	b2AABB toMetres(const b2AABB &aabb) const;
	b2AABB toPixels(const b2AABB &aabb) const;

	b2World *getB2World() const { return world; }
	// The static body without shapes at the origin (mouse joints hang on it).
	b2Body *getGroundBody() const { return ground; }
	bool isLocked() const { return world->IsLocked(); }
	// 1 / dt of the last update (0 before the first, or after a step of 0): what the
	// engine's reaction getters want to report the force of the last step.
	float getInverseStep() const { return invDt; } ///< per second

	const b2AABB &getBox() const { return box; } ///< metres
	// Freezes body when one of its shapes lies wholly outside the world box; true
	// when it is (or already was) frozen.
	bool checkBounds(b2Body *body);
	// Shapes tell the world how many sensor fixtures it has (sensor contacts need a
	// pass of their own before every step).
	void countSensor(int delta) { contacts.countSensor(delta); }
	// Engine joints that serve one of ours (a pulley's ropes) and that the game never
	// sees: the joint count leaves them out.
	void countHiddenJoint(int delta) { hiddenJoints += delta; }
	// Takes over a destroyed shape's value: contact points buffered with it may still
	// be waiting for delivery. Released once every list is empty.
	void keep(ShapeData *data) { contacts.keep(data); }
	// The joints of ours that have an engine joint here, whose hooks the step and
	// freezing call; a joint adds and removes itself with its engine joint.
	void addJoint(Joint *joint);
	void removeJoint(Joint *joint);

private:
	friend class WorldLock;

	World(const World &) = delete;
	World &operator=(const World &) = delete;

	void freeze(b2Body *body);

	// Recursive: a half-made object's destructor, run by the failing constructor inside
	// a held scope, takes it again.
	mutable std::recursive_mutex mutex;
	b2World *world;
	ContactBuffer contacts;
	int meter; ///< pixels per metre

	b2AABB box; ///< metres
	b2Body *ground;
	float invDt;
	int hiddenJoints;
	// The head of the list addJoint keeps.
	Joint *joints;
};

// Holds a world's lock for a scope. Nothing in the scope may raise a Lua error (the lock
// would stay held) or make a Lua value (a collection could run a __gc that takes it and
// finds the engine half-way); pushing numbers, booleans and kept values is safe.
class WorldLock
{
public:
	explicit WorldLock(const World *world) : mutex(world->mutex) { mutex.lock(); }
	~WorldLock() { mutex.unlock(); }

private:
	WorldLock(const WorldLock &) = delete;
	WorldLock &operator=(const WorldLock &) = delete;

	std::recursive_mutex &mutex;
};

} // box2d
} // physics
} // vemo

#endif
