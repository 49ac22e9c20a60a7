/*
 * Converts joint kinds to their names and back through one table; JOINT_INVALID and JOINT_MAX_ENUM
 * have no row, so only real kinds have names.
 */
#include "physics/Joint.h"

namespace vemo
{
namespace physics
{

const Joint::TypeMap::Entry Joint::typeEntries[] = {
	{"distance", Joint::JOINT_DISTANCE},
	{"revolute", Joint::JOINT_REVOLUTE},
	{"prismatic", Joint::JOINT_PRISMATIC},
	{"mouse", Joint::JOINT_MOUSE},
	{"pulley", Joint::JOINT_PULLEY},
	{"gear", Joint::JOINT_GEAR},
};

const Joint::TypeMap Joint::types(Joint::typeEntries);

bool Joint::getConstant(Type in, const char *&out)
{
	return types.find(in, out);
}

bool Joint::getConstant(const char *in, Type &out)
{
	return types.find(in, out);
}

} // physics
} // vemo
