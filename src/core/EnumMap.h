#ifndef VEMO_CORE_ENUMMAP_H
#define VEMO_CORE_ENUMMAP_H

#include <cstddef>

namespace vemo
{

// Translates between a framework enumeration T and a platform enumeration U
// for values below PEAK. Each direction is recorded on its own, so a pair with one
// side out of range still maps the other way.
template <typename T, typename U, unsigned PEAK>
class EnumMap
{
public:
	struct Entry
	{
		T t;
		U u;
	};

	template <size_t N>
	EnumMap(const Entry (&entries)[N])
	{
		for (size_t i = 0; i < N; ++i)
		{
			unsigned t = (unsigned) entries[i].t;
			unsigned u = (unsigned) entries[i].u;
			if (t < PEAK)
			{
				toPlatform[t].value = u;
				toPlatform[t].set = true;
			}
			if (u < PEAK)
			{
				toFramework[u].value = t;
				toFramework[u].set = true;
			}
		}
	}

	bool find(T t, U &u) const
	{
		unsigned i = (unsigned) t;
		if (i < PEAK && toPlatform[i].set)
		{
			u = (U) toPlatform[i].value;
			return true;
		}
		return false;
	}

	bool find(U u, T &t) const
	{
		unsigned i = (unsigned) u;
		if (i < PEAK && toFramework[i].set)
		{
			t = (T) toFramework[i].value;
			return true;
		}
		return false;
	}

private:
	struct Value
	{
		unsigned value = 0;
		bool set = false;
	};

	Value toFramework[PEAK]; // indexed by the platform value
	Value toPlatform[PEAK]; // indexed by the framework value
};

} // vemo

#endif
