#ifndef VEMO_CORE_OBJECT_H
#define VEMO_CORE_OBJECT_H

#include <atomic>

namespace vemo
{

// Root of every native object that Lua can see. The count starts at 1: whoever
// creates an object holds that first reference and hands it on (usually to a proxy).
// The count is atomic because objects are shared by Lua states on several threads.
class Object
{
public:
	Object() : count(1) {}
	virtual ~Object() = 0;
	// Objects are shared by reference, never copied.
	Object(const Object &) = delete;
	Object &operator=(const Object &) = delete;

	void retain() { ++count; }
	void release()
	{
		if (--count <= 0)
			delete this;
	}
	int getReferenceCount() const { return count; }

private:
	std::atomic<int> count;
};

inline Object::~Object() {}

} // vemo

#endif
