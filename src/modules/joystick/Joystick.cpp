/*
 * Translates hat positions to and from the short names scripts see, through one table searched in
 * both directions; HAT_INVALID has no row there, so it has no name.
 */
#include "Joystick.h"

namespace vemo
{
namespace joystick
{

const Joystick::HatMap::Entry Joystick::hatEntries[Joystick::HAT_COUNT] = {
	{"c", Joystick::HAT_CENTERED},
	{"u", Joystick::HAT_UP},
	{"r", Joystick::HAT_RIGHT},
	{"d", Joystick::HAT_DOWN},
	{"l", Joystick::HAT_LEFT},
	{"ru", Joystick::HAT_RIGHTUP},
	{"rd", Joystick::HAT_RIGHTDOWN},
	{"lu", Joystick::HAT_LEFTUP},
	{"ld", Joystick::HAT_LEFTDOWN},
};

const Joystick::HatMap Joystick::hats(Joystick::hatEntries);

bool Joystick::getConstant(Hat in, const char *&out)
{
	return hats.find(in, out);
}

bool Joystick::getConstant(const char *in, Hat &out)
{
	return hats.find(in, out);
}

} // joystick
} // vemo
