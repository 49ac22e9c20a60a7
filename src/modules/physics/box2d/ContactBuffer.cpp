#include "ContactBuffer.h"

#include "Shape.h"
#include "World.h"

#include "core/FunctionHead.h"
#include "core/runtime.h"
#include "physics/wrap_Contact.h"
#include "physics/wrap_Physics.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

namespace
{

bool isSensorContact(b2Contact *c)
{
	return c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
}

void makeWorldManifold(b2Contact *c, const b2Manifold &m, b2WorldManifold &wm)
{
	b2Fixture *a = c->GetFixtureA();
	b2Fixture *b = c->GetFixtureB();
	wm.Initialize(&m, a->GetBody()->GetTransform(), a->GetShape()->m_radius,
		b->GetBody()->GetTransform(), b->GetShape()->m_radius);
}

void evaluateManifold(b2Contact *c, b2Manifold &m)
{
	c->Evaluate(&m, c->GetFixtureA()->GetBody()->GetTransform(), c->GetFixtureB()->GetBody()->GetTransform());
}

} // anonymous namespace

ContactBuffer::ContactBuffer(World *world)
	: world(world), delivering(false), sensors(0), current(nullptr), delivered(0), tracking(false)
{
}

ContactBuffer::~ContactBuffer()
{
	manifolds.clear();
	resultCallback.clear();
	removeCallback.clear();
	persistCallback.clear();
	addCallback.clear();
	releaseKept();
}

bool ContactBuffer::startDelivery()
{
	if (listsEmpty())
	{
		releaseKept();
		return false;
	}
	delivering = true;
	current = nullptr;
	delivered = 0;
	return true;
}

void ContactBuffer::endDelivery()
{
	delivering = false;
	if (listsEmpty())
		releaseKept();
}

// Lua drops the arguments past a Lua function's parameters, unless it takes varargs,
// before any of its code runs: what it cannot receive need not be made (a Contact per
// point is most of what delivering costs). Anything else receives all three.
int ContactBuffer::receivedArguments(lua_State *L)
{
	int parameters;
	bool vararg;
	if (!readFunctionParameters(L, parameters, vararg) || vararg || parameters >= 3)
		return 3;
	return parameters;
}

ContactBuffer::ContactCallback::~ContactCallback()
{
	delete ref;
}

void ContactBuffer::ContactCallback::add(b2Contact *contact, const b2WorldManifold &wm, int point)
{
	if (ref == nullptr)
		return;
	contacts.emplace_back();
	contacts.back().set(contact, wm, point);
}

void ContactBuffer::ContactCallback::clear()
{
	// Plain values: the capacity stays for the next step.
	contacts.clear();
}

bool ContactBuffer::listsEmpty() const
{
	return addCallback.contacts.empty() && persistCallback.contacts.empty() && removeCallback.contacts.empty() &&
		resultCallback.contacts.empty();
}

void ContactBuffer::keep(ShapeData *data)
{
	if (listsEmpty())
		data->release();
	else
		kept.push_back(data);
}

void ContactBuffer::releaseKept()
{
	for (ShapeData *d : kept)
		d->release();
	kept.clear();
}

void ContactBuffer::forgetClosed()
{
	bool changed = false;
	ContactCallback *lists[4] = {&addCallback, &persistCallback, &removeCallback, &resultCallback};
	for (ContactCallback *cb : lists)
	{
		if (cb->ref != nullptr && cb->ref->isClosed())
		{
			delete cb->ref;
			cb->ref = nullptr;
			cb->clear();
			changed = true;
		}
	}
	if (!changed)
		return;
	if (listsEmpty())
		releaseKept();
	if (tracking && !wantsTracking())
		stopTracking();
}

bool ContactBuffer::deliver(lua_State *L)
{
	// lua_cpcall makes its closure inside the protection: no error can escape.
	if (lua_cpcall(L, deliverAll, this) == 0)
		return true;

	// What went out is not delivered again; the rest of that list, and the lists
	// after it, wait for the next update.
	WorldLock lock(world);
	if (current != nullptr)
	{
		size_t n = delivered < current->contacts.size() ? delivered : current->contacts.size();
		current->contacts.erase(current->contacts.begin(), current->contacts.begin() + n);
	}
	current = nullptr;
	return false;
}

int ContactBuffer::deliverAll(lua_State *L)
{
	ContactBuffer *b = (ContactBuffer *) lua_touserdata(L, 1);
	// Read once: a callback cannot move the buffer to another world.
	World *w = b->world;
	lua_settop(L, 0);
	// Looked up once for the whole delivery, not for every point: the universe the
	// values are pushed into and the Contact metatable (at index 1). Both stay put
	// while the callbacks run.
	const LuaValue::Universe *home = LuaValue::universeOf(L);
	luaL_getmetatable(L, "Contact");
	bool registered = lua_istable(L, 1);
	ContactCallback *lists[4] = {&b->addCallback, &b->persistCallback, &b->removeCallback, &b->resultCallback};
	for (ContactCallback *cb : lists)
	{
		{
			WorldLock lock(w);
			b->current = cb;
			b->delivered = 0;
		}
		for (;;)
		{
			ContactPoint p;
			int arguments;
			{
				// Only for taking the point: the game's code runs without it.
				WorldLock lock(w);
				if (!b->takePoint(cb, L, home, p, arguments))
					break;
			}
			if (arguments >= 3)
				luax_pushcontact(L, registered ? 1 : 0, w, p);
			lua_call(L, arguments, 0);
		}
	}
	WorldLock lock(w);
	b->current = nullptr;
	return 0;
}

bool ContactBuffer::takePoint(ContactCallback *cb, lua_State *L, const LuaValue::Universe *home, ContactPoint &p, int &arguments)
{
	// By index, read afresh each time: a callback may append to the list (the remove
	// events of a shape it destroys) or clear it by clearing its callback.
	if (cb->ref != nullptr && !cb->ref->livesIn(home))
	{
		// Cleared and set again from another thread meanwhile: the rest is that
		// thread's to deliver.
		size_t n = delivered < cb->contacts.size() ? delivered : cb->contacts.size();
		cb->contacts.erase(cb->contacts.begin(), cb->contacts.begin() + n);
		delivered = 0;
		return false;
	}
	if (cb->ref == nullptr || delivered >= cb->contacts.size())
	{
		cb->clear();
		return false;
	}
	p = cb->contacts[delivered++];
	arguments = cb->arguments;
	cb->ref->push(L, home);
	if (arguments >= 1)
		p.data1->push(L, home);
	if (arguments >= 2)
		p.data2->push(L, home);
	return true;
}

void ContactBuffer::reportManifold(b2Contact *c, const b2Manifold &from, const b2Manifold &to)
{
	b2PointState s1[b2_maxManifoldPoints], s2[b2_maxManifoldPoints];
	b2GetPointStates(s1, s2, &from, &to);

	if (to.pointCount > 0 && (addCallback.ref != nullptr || persistCallback.ref != nullptr))
	{
		b2WorldManifold wm;
		makeWorldManifold(c, to, wm);
		for (int i = 0; i < to.pointCount; ++i)
		{
			if (s2[i] == b2_addState)
				addCallback.add(c, wm, i);
			else if (s2[i] == b2_persistState)
				persistCallback.add(c, wm, i);
		}
	}

	if (removeCallback.ref != nullptr)
	{
		bool removed = false;
		for (int i = 0; i < from.pointCount; ++i)
			removed = removed || s1[i] == b2_removeState;
		if (removed)
		{
			b2WorldManifold wm;
			makeWorldManifold(c, from, wm);
			for (int i = 0; i < from.pointCount; ++i)
			{
				if (s1[i] == b2_removeState)
					removeCallback.add(c, wm, i);
			}
		}
	}
}

void ContactBuffer::reportRemoved(b2Contact *c, const b2Manifold &m)
{
	if (removeCallback.ref == nullptr || m.pointCount == 0)
		return;
	b2WorldManifold wm;
	makeWorldManifold(c, m, wm);
	for (int i = 0; i < m.pointCount; ++i)
		removeCallback.add(c, wm, i);
}

void ContactBuffer::BeginContact(b2Contact *c)
{
	// Sensors get no manifold from Box2D 2.4 and no PreSolve: their points come from
	// evaluating the pair ourselves.
	if (!tracking || !isSensorContact(c))
		return;
	b2Manifold m;
	evaluateManifold(c, m);
	b2Manifold &last = manifolds.get(c);
	last.pointCount = 0;
	reportManifold(c, last, m);
	last = m;
}

void ContactBuffer::PreSolve(b2Contact *c, const b2Manifold *)
{
	if (!tracking)
		return;
	// Compared with what was reported last, not with Box2D's previous manifold, so
	// that a contact that was a sensor a moment ago has its points matched too.
	b2Manifold &last = manifolds.get(c);
	reportManifold(c, last, *c->GetManifold());
	last = *c->GetManifold();
}

void ContactBuffer::EndContact(b2Contact *c)
{
	if (!tracking)
		return;
	b2Manifold *last = manifolds.find(c);
	if (last == nullptr)
		return;
	reportRemoved(c, *last);
	manifolds.erase(c);
}

void ContactBuffer::updateSensors()
{
	if (!tracking || sensors <= 0)
		return;
	manifolds.forEach([this](b2Contact *c, b2Manifold &last) {
		if (!isSensorContact(c))
			return;
		b2Manifold m;
		evaluateManifold(c, m);
		reportManifold(c, last, m);
		last = m;
	});
}

bool ContactBuffer::wantsTracking() const
{
	return addCallback.ref != nullptr || persistCallback.ref != nullptr || removeCallback.ref != nullptr;
}

void ContactBuffer::startTracking()
{
	tracking = true;
	manifolds.clear();
	for (b2Contact *c = world->getB2World()->GetContactList(); c != nullptr; c = c->GetNext())
	{
		if (!c->IsTouching())
			continue;
		b2Manifold m;
		if (isSensorContact(c))
			evaluateManifold(c, m);
		else
			m = *c->GetManifold();
		manifolds.get(c) = m;
	}
}

void ContactBuffer::stopTracking()
{
	tracking = false;
	manifolds.clear();
}

bool ContactBuffer::setCallbacks(lua_State *L)
{
	int n = lua_gettop(L);
	// Made before the lock is taken: making them may collect garbage.
	LuaValue *refs[4] = {nullptr, nullptr, nullptr, nullptr};
	int arguments[4] = {3, 3, 3, 3};
	for (int i = n; i >= 1; --i)
	{
		if (lua_type(L, -1) == LUA_TFUNCTION)
		{
			arguments[i - 1] = receivedArguments(L);
			refs[i - 1] = luax_refvalue(L);
		}
		else
			lua_pop(L, 1);
	}

	bool home;
	{
		WorldLock lock(world);
		home = isHome(L);
		if (home)
		{
			ContactCallback *lists[4] = {&addCallback, &persistCallback, &removeCallback, &resultCallback};
			for (int i = 0; i < n; ++i)
			{
				ContactCallback *cb = lists[i];
				// The replaced one goes once the lock is let go.
				std::swap(cb->ref, refs[i]);
				cb->arguments = arguments[i];
				if (cb->ref == nullptr)
					cb->clear();
			}
			if (!delivering && listsEmpty())
				releaseKept();

			bool want = wantsTracking();
			if (want && !tracking)
				startTracking();
			else if (!want && tracking)
				stopTracking();
		}
	}
	for (LuaValue *r : refs)
		delete r;
	LuaValue::collect(L);
	return home;
}

bool ContactBuffer::isHome(lua_State *L) const
{
	const ContactCallback *lists[4] = {&addCallback, &persistCallback, &removeCallback, &resultCallback};
	for (const ContactCallback *cb : lists)
	{
		if (cb->ref != nullptr && !cb->ref->isHomeOrClosed(L))
			return false;
	}
	return true;
}

int ContactBuffer::getCallbacks(lua_State *L)
{
	// Pushing kept values makes nothing: safe under the lock.
	WorldLock lock(world);
	ContactCallback *lists[4] = {&addCallback, &persistCallback, &removeCallback, &resultCallback};
	for (ContactCallback *cb : lists)
	{
		if (cb->ref != nullptr)
			cb->ref->push(L);
		else
			lua_pushnil(L);
	}
	return lua_gettop(L);
}

} // box2d
} // physics
} // vemo
