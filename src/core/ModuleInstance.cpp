/*
 * Owns the module lock, built on first use and recursive so its holder can take it again.
 */
#include "ModuleInstance.h"

namespace vemo
{

std::recursive_mutex &luax_modulemutex()
{
	static std::recursive_mutex m;
	return m;
}

} // vemo
