#ifndef VEMO_JOYSTICK_SDL_JOYSTICK_H
#define VEMO_JOYSTICK_SDL_JOYSTICK_H

#include "core/EnumMap.h"
#include "joystick/Joystick.h"

#include <SDL/SDL_joystick.h>

extern "C" {
#include <lua.h>
}

#include <vector>

namespace vemo
{
namespace joystick
{
namespace sdl
{

// Joysticks, and the axes, balls, buttons and hats on them, are numbered from 0 as
// SDL numbers them. No number outside its range ever reaches SDL.
class Joystick : public joystick::Joystick
{
public:
	typedef EnumMap<Hat, unsigned char, 16> SDLHatMap;

	// Starts SDL's joystick subsystem and opens every joystick present; throws
	// Exception with SDL's text when the subsystem does not start.
	Joystick();
	virtual ~Joystick();
	const char *getName() const override;

	int getNumJoysticks();
	bool checkIndex(int index);
	const char *getName(int index);
	bool open(int index);
	bool isOpen(int index);
	void close(int index);
	bool verifyJoystick(int index);

	int getNumAxes(int index);
	int getNumBalls(int index);
	int getNumButtons(int index);
	int getNumHats(int index);

	float getAxis(int index, int axis);
	int getAxes(lua_State *L);
	int getBall(lua_State *L);
	bool isDown(int index, int button);
	Hat getHat(int index, int hat);

	// Snaps values near the centre to 0 and values near the ends to -1 and 1.
	float clampval(float x);

	static const SDLHatMap::Entry hatEntries[HAT_COUNT];
	static const SDLHatMap hats;

private:
	// One slot per joystick SDL reported at construction; null means closed.
	std::vector<SDL_Joystick *> joysticks;
};

} // sdl
} // joystick
} // vemo

#endif
