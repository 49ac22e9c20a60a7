/*
 * Names the hat positions without depending on any input library and declares the table that pairs
 * them with strings.
 */
#ifndef VEMO_JOYSTICK_JOYSTICK_H
#define VEMO_JOYSTICK_JOYSTICK_H

#include "core/Module.h"
#include "core/StringMap.h"

#include <cstdint>

namespace vemo
{
namespace joystick
{

class Joystick : public Module
{
public:
	enum Hat : uint32_t
	{
		HAT_INVALID = 0,
		HAT_CENTERED,
		HAT_UP,
		HAT_RIGHT,
		HAT_DOWN,
		HAT_LEFT,
		HAT_RIGHTUP,
		HAT_RIGHTDOWN,
		HAT_LEFTUP,
		HAT_LEFTDOWN,
		HAT_MAX_ENUM
	};

	// HAT_MAX_ENUM is 10 and HAT_INVALID has no name, which leaves 9 rows.
	static const unsigned HAT_COUNT = HAT_MAX_ENUM - 1;
	typedef StringMap<Hat, 16> HatMap;

	virtual ~Joystick() {}

	static bool getConstant(Hat in, const char *&out);
	static bool getConstant(const char *in, Hat &out);

	static const HatMap::Entry hatEntries[HAT_COUNT];
	static const HatMap hats;
};

} // joystick
} // vemo

#endif
