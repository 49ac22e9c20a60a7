#ifndef VEMO_PHYSICS_BOX2D_CONTACT_BUFFER_H
#define VEMO_PHYSICS_BOX2D_CONTACT_BUFFER_H

#include "ContactPoint.h"
#include "LuaValue.h"
#include "ManifoldTable.h"

#include <box2d/box2d.h>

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

class ShapeData;
class World;

// The contact points a step reports, kept until the world hands them to the game's
// callbacks after the step, and that delivery. Lua never runs inside the step: the
// engine's listener calls only buffer.
class ContactBuffer : public b2ContactListener
{
public:
	// A contact list and the Lua function that receives it.
	struct ContactCallback
	{
		LuaValue *ref = nullptr;
		// How many of its three arguments (two shape values and a Contact) the
		// callback receives; it is called with no more.
		int arguments = 3;
		std::vector<ContactPoint> contacts;

		ContactCallback() {}
		~ContactCallback();
		// Buffers one contact point when the list has a callback.
		void add(b2Contact *contact, const b2WorldManifold &wm, int point);
		// Drops every buffered contact point.
		void clear();

	private:
		ContactCallback(const ContactCallback &) = delete;
		ContactCallback &operator=(const ContactCallback &) = delete;
	};

	explicit ContactBuffer(World *world);
	virtual ~ContactBuffer();

	// How many of a contact callback's three arguments (two shape values and a Contact)
	// the function on top of L receives: fewer only for a Lua function with fewer
	// parameters and no varargs.
	static int receivedArguments(lua_State *L);

	// Work on L's stack, the World already removed. setCallbacks is false, and changes
	// nothing, when a callback to replace lives in another thread's Lua state.
	bool setCallbacks(lua_State *L);
	// Returns the count of results.
	int getCallbacks(lua_State *L);

	// The rest is called under the world's lock, but for deliver.

	// False when a callback lives in another thread's Lua state than L: it can be
	// neither called nor replaced from L. (A callback whose Lua state has closed is
	// gone: forgetClosed drops it.)
	bool isHome(lua_State *L) const;
	// True from startDelivery to endDelivery: the lists are being walked.
	bool isDelivering() const { return delivering; }
	void forgetClosed();
	// Before every step: the points of sensor contacts, which the engine reports
	// nothing of (no manifold, no PreSolve), from evaluating the pairs ourselves.
	void updateSensors();
	// Shapes tell the buffer how many sensor fixtures the world has.
	void countSensor(int delta) { sensors += delta; }
	// Takes over a destroyed shape's value: contact points buffered with it may still
	// be waiting for delivery. Released once every list is empty.
	void keep(ShapeData *data);

	// After a step: false when nothing waits for delivery; otherwise the delivery starts.
	bool startDelivery();
	// Without the lock: delivers every list on L, inside one protected call; false when
	// a callback raised an error, whose value is then on top of L's stack.
	bool deliver(lua_State *L);
	void endDelivery();

	// b2ContactListener: only buffer, never call Lua.
	void BeginContact(b2Contact *contact) override;
	void EndContact(b2Contact *contact) override;
	void PreSolve(b2Contact *contact, const b2Manifold *oldManifold) override;

private:
	ContactBuffer(const ContactBuffer &) = delete;
	ContactBuffer &operator=(const ContactBuffer &) = delete;

	// Under the lock: takes cb's next point for delivery on L (universe home) and
	// pushes its callback and the shapes' values it receives; false once the list is
	// done with.
	bool takePoint(ContactCallback *cb, lua_State *L, const LuaValue::Universe *home, ContactPoint &p,
		int &arguments);
	void reportManifold(b2Contact *contact, const b2Manifold &from, const b2Manifold &to);
	void reportRemoved(b2Contact *contact, const b2Manifold &m);
	void startTracking();
	void stopTracking();
	bool wantsTracking() const;
	// The body of deliver's protected call; state in the members below, as nothing with
	// a destructor may live in a frame that Lua's errors unwind.
	static int deliverAll(lua_State *L);
	bool listsEmpty() const;
	void releaseKept();

	// The world whose lock guards the buffer and whom every Contact handed out retains.
	World *world;
	ContactCallback addCallback;
	ContactCallback persistCallback;
	ContactCallback removeCallback;
	ContactCallback resultCallback;
	bool delivering;
	int sensors;
	// The list being delivered and how many of its points have gone out.
	ContactCallback *current;
	size_t delivered;
	// The last manifold reported for every touching contact, while any contact
	// callback is set: Box2D's EndContact no longer has the points that ended.
	bool tracking;
	ManifoldTable manifolds;
	std::vector<ShapeData *> kept;
};

} // box2d
} // physics
} // vemo

#endif
