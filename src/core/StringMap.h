#ifndef VEMO_CORE_STRINGMAP_H
#define VEMO_CORE_STRINGMAP_H

#include <cstdio>
#include <cstddef>

namespace vemo
{

// A fixed two-way map between constant names and enumeration values, built once
// from a table of entries. It keeps the key pointers it is given and copies nothing.
template <typename T, unsigned SIZE>
class StringMap
{
public:
	struct Entry
	{
		const char *key;
		T value;
	};

	template <size_t N>
	StringMap(const Entry (&entries)[N])
	{
		for (unsigned i = 0; i < MAX; ++i)
			records[i].set = false;
		for (unsigned i = 0; i < SIZE; ++i)
			reverse[i] = nullptr;
		for (size_t i = 0; i < N; ++i)
			add(entries[i].key, entries[i].value);
	}

	bool add(const char *key, T value)
	{
		unsigned h = djb2(key);
		bool inserted = false;
		for (unsigned i = 0; i < MAX; ++i)
		{
			Record &r = records[(h + i) % MAX];
			if (!r.set)
			{
				r.key = key;
				r.value = value;
				r.set = true;
				inserted = true;
				break;
			}
			// Two records of one name share a probe run, so a name given twice is seen here.
			if (streq(r.key, key))
				repeatedNames = true;
		}

		unsigned index = (unsigned) value;
		if (index >= SIZE)
		{
			printf("\nConstant %s out of bounds with %i!\n", key, (int) index);
			return false;
		}
		reverse[index] = key;
		return inserted;
	}

	bool find(const char *key, T &value) const
	{
		// With a name given twice the lowest slot must win, which only a full scan knows.
		if (repeatedNames)
			return findInSlotOrder(key, value);
		// Records are never removed, so the probe run that add took ends at the first unset
		// record.
		unsigned h = djb2(key);
		for (unsigned i = 0; i < MAX; ++i)
		{
			const Record &r = records[(h + i) % MAX];
			if (!r.set)
				return false;
			if (streq(r.key, key))
			{
				value = r.value;
				return true;
			}
		}
		return false;
	}

	// The record in the lowest slot that holds the name, found without the hash.
	bool findInSlotOrder(const char *key, T &value) const
	{
		for (unsigned i = 0; i < MAX; ++i)
		{
			if (records[i].set && streq(records[i].key, key))
			{
				value = records[i].value;
				return true;
			}
		}
		return false;
	}

	bool find(T value, const char *&key) const
	{
		unsigned index = (unsigned) value;
		if (index < SIZE && reverse[index] != nullptr)
		{
			key = reverse[index];
			return true;
		}
		return false;
	}

	static unsigned djb2(const char *key)
	{
		unsigned hash = 5381;
		for (const char *c = key; *c; ++c)
			hash = hash * 33 + (unsigned) (int) (signed char) *c;
		return hash;
	}

	static bool streq(const char *a, const char *b)
	{
		while (*a != 0 && *a == *b)
			++a, ++b;
		return *a == *b;
	}

private:
	struct Record
	{
		const char *key;
		T value;
		bool set;
	};

	static const unsigned MAX = SIZE * 2;
	Record records[MAX];
	const char *reverse[SIZE];
	bool repeatedNames = false; // some name was added twice
};

} // vemo

#endif
