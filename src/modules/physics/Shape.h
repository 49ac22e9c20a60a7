#ifndef VEMO_PHYSICS_SHAPE_H
#define VEMO_PHYSICS_SHAPE_H

#include "core/Object.h"
#include "core/StringMap.h"

namespace vemo
{
namespace physics
{

// A piece of collision geometry fixed to a body; names its kinds.
class Shape : public Object
{
public:
	enum Type
	{
		SHAPE_INVALID = 0,
		SHAPE_CIRCLE,
		SHAPE_POLYGON,
		SHAPE_MAX_ENUM
	};

	virtual ~Shape() {}

	static bool getConstant(Type in, const char *&out);
	static bool getConstant(const char *in, Type &out);

private:
	static StringMap<Type, SHAPE_MAX_ENUM>::Entry typeEntries[];
	static StringMap<Type, SHAPE_MAX_ENUM> types;
};

} // physics
} // vemo

#endif
