/*
 * Converts the two shape kinds to their names and back through one table; the invalid and end
 * markers have no row.
 */
#include "Shape.h"

namespace vemo
{
namespace physics
{

StringMap<Shape::Type, Shape::SHAPE_MAX_ENUM>::Entry Shape::typeEntries[] = {
	{"circle", Shape::SHAPE_CIRCLE},
	{"polygon", Shape::SHAPE_POLYGON},
};

StringMap<Shape::Type, Shape::SHAPE_MAX_ENUM> Shape::types(Shape::typeEntries);

bool Shape::getConstant(Type in, const char *&out)
{
	return types.find(in, out);
}

bool Shape::getConstant(const char *in, Type &out)
{
	return types.find(in, out);
}

} // physics
} // vemo
