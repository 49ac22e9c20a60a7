#include "graphics/Volatile.h"

#include <algorithm>
#include <mutex>

namespace vemo
{
namespace graphics
{

std::list<Volatile *> Volatile::all;

namespace
{
// Images and fonts may be made and collected by Lua states on other threads.
std::recursive_mutex &allMutex()
{
	static std::recursive_mutex m;
	return m;
}
} // anonymous namespace

Volatile::Volatile()
{
	std::lock_guard<std::recursive_mutex> lock(allMutex());
	all.push_back(this);
}

Volatile::~Volatile()
{
	std::lock_guard<std::recursive_mutex> lock(allMutex());
	auto it = std::find(all.rbegin(), all.rend(), this);
	if (it != all.rend())
		all.erase(std::next(it).base());
}

bool Volatile::loadAll()
{
	std::lock_guard<std::recursive_mutex> lock(allMutex());
	for (Volatile *v : all)
	{
		if (!v->loadVolatile())
			return false;
	}
	return true;
}

void Volatile::unloadAll()
{
	std::lock_guard<std::recursive_mutex> lock(allMutex());
	for (Volatile *v : all)
		v->unloadVolatile();
}

} // graphics
} // vemo
