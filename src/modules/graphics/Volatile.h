#ifndef VEMO_GRAPHICS_VOLATILE_H
#define VEMO_GRAPHICS_VOLATILE_H

#include <list>

namespace vemo
{
namespace graphics
{

// A screen-side copy of pixels that can be freed and rebuilt from the data it was made
// from. Every live one is listed in `all`, in order of construction.
class Volatile
{
public:
	Volatile();
	virtual ~Volatile();

	// Builds the copy; true when it exists afterwards.
	virtual bool loadVolatile() = 0;
	virtual void unloadVolatile() = 0;

	// Loads every member in order, stopping at the first that fails.
	static bool loadAll();
	static void unloadAll();

private:
	static std::list<Volatile *> all;
};

} // graphics
} // vemo

#endif
