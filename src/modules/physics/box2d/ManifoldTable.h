#ifndef VEMO_PHYSICS_BOX2D_MANIFOLD_TABLE_H
#define VEMO_PHYSICS_BOX2D_MANIFOLD_TABLE_H

// The last manifold reported for each touching contact: an open-addressing table,
// because it is looked up once per touching contact in every step and a node-based map
// spends its time in cache misses there.

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace vemo
{
namespace physics
{
namespace box2d
{

class ManifoldTable
{
public:
	struct Slot
	{
		b2Contact *key;
		b2Manifold manifold;
	};

	ManifoldTable() : count(0) {}

	// The manifold of contact, or null.
	b2Manifold *find(b2Contact *contact)
	{
		if (count == 0)
			return nullptr;
		for (size_t i = home(contact);; i = (i + 1) & mask())
		{
			if (slots[i].key == contact)
				return &slots[i].manifold;
			if (slots[i].key == nullptr)
				return nullptr;
		}
	}

	// The manifold of contact, added with no points when it was not there.
	b2Manifold &get(b2Contact *contact)
	{
		if (b2Manifold *m = find(contact))
			return *m;
		if ((count + 1) * 2 > slots.size())
			grow();
		size_t i = home(contact);
		while (slots[i].key != nullptr)
			i = (i + 1) & mask();
		slots[i].key = contact;
		slots[i].manifold.pointCount = 0;
		++count;
		return slots[i].manifold;
	}

	void erase(b2Contact *contact)
	{
		if (count == 0)
			return;
		size_t i = home(contact);
		while (slots[i].key != contact)
		{
			if (slots[i].key == nullptr)
				return;
			i = (i + 1) & mask();
		}
		// Backward shift: later slots of the run move up where their home allows.
		size_t hole = i;
		for (size_t j = (i + 1) & mask(); slots[j].key != nullptr; j = (j + 1) & mask())
		{
			size_t h = home(slots[j].key);
			bool movable = hole <= j ? (h <= hole || h > j) : (h <= hole && h > j);
			if (movable)
			{
				slots[hole] = slots[j];
				hole = j;
			}
		}
		slots[hole].key = nullptr;
		--count;
	}

	void clear()
	{
		for (Slot &s : slots)
			s.key = nullptr;
		count = 0;
	}

	size_t size() const { return count; }

	// Calls f(contact, manifold) for every entry; f must not add or erase.
	template <typename F>
	void forEach(const F &f)
	{
		for (Slot &s : slots)
		{
			if (s.key != nullptr)
				f(s.key, s.manifold);
		}
	}

private:
	size_t mask() const { return slots.size() - 1; }

	size_t home(b2Contact *contact) const
	{
		uint64_t h = (uint64_t) (uintptr_t) contact * 0x9E3779B97F4A7C15ull;
		return (size_t) (h >> 32) & mask();
	}

	void grow()
	{
		std::vector<Slot> old;
		old.swap(slots);
		slots.assign(old.empty() ? 64 : old.size() * 2, Slot{nullptr, b2Manifold()});
		count = 0;
		for (const Slot &s : old)
		{
			if (s.key != nullptr)
				get(s.key) = s.manifold;
		}
	}

	std::vector<Slot> slots;
	size_t count;
};

} // box2d
} // physics
} // vemo

#endif
