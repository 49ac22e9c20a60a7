#ifndef VEMO_PHYSICS_JOINT_H
#define VEMO_PHYSICS_JOINT_H

#include "core/Object.h"
#include "core/StringMap.h"

namespace vemo
{
namespace physics
{

// What every joint is, whatever engine carries it; it also owns the kinds' names.
class Joint : public Object
{
public:
	// Our own order, not the engine's: conversion always goes by kind.
	enum Type
	{
		JOINT_INVALID,
		JOINT_DISTANCE,
		JOINT_REVOLUTE,
		JOINT_PRISMATIC,
		JOINT_MOUSE,
		JOINT_PULLEY,
		JOINT_GEAR,
		JOINT_MAX_ENUM
	};

	virtual ~Joint() {}

	static bool getConstant(Type in, const char *&out);
	static bool getConstant(const char *in, Type &out);

private:
	typedef StringMap<Type, JOINT_MAX_ENUM> TypeMap;
	static const TypeMap::Entry typeEntries[];
	static const TypeMap types;
};

} // physics
} // vemo

#endif
