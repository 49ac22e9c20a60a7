/*
 * Holds the process-wide mutex as a function-local static, constructed on first use.
 */
#include "FreeTypeLock.h"

namespace vemo
{
namespace font
{
namespace freetype
{

std::mutex &freeTypeMutex()
{
	static std::mutex m;
	return m;
}

} // freetype
} // font
} // vemo
