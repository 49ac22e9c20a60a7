/*
 * Reads joysticks through SDL 1.2, whose joystick subsystem the constructor starts and the
 * destructor stops. The constructor tries to open every device into its slot in joysticks, and a
 * null slot means closed. The counts of axes, balls, buttons and hats are 0 for a closed or
 * unknown joystick, and the readers test their item number against those counts, so a missing
 * device gives a neutral reading instead of passing a null handle to SDL.
 */
#include "Joystick.h"
#include "joystick/wrap_Joystick.h"

#include "core/runtime.h"

#include <SDL/SDL.h>

#include <cmath>

namespace vemo
{
namespace joystick
{
namespace sdl
{

const Joystick::SDLHatMap::Entry Joystick::hatEntries[Joystick::HAT_COUNT] = {
	{Joystick::HAT_CENTERED, SDL_HAT_CENTERED},
	{Joystick::HAT_UP, SDL_HAT_UP},
	{Joystick::HAT_RIGHT, SDL_HAT_RIGHT},
	{Joystick::HAT_DOWN, SDL_HAT_DOWN},
	{Joystick::HAT_LEFT, SDL_HAT_LEFT},
	{Joystick::HAT_RIGHTUP, SDL_HAT_RIGHTUP},
	{Joystick::HAT_RIGHTDOWN, SDL_HAT_RIGHTDOWN},
	{Joystick::HAT_LEFTUP, SDL_HAT_LEFTUP},
	{Joystick::HAT_LEFTDOWN, SDL_HAT_LEFTDOWN},
};

const Joystick::SDLHatMap Joystick::hats(Joystick::hatEntries);

Joystick::Joystick()
{
	if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) < 0)
		throw Exception("%s", SDL_GetError());

	// Without this SDL keeps button presses to itself and no "jp"/"jr" event arrives.
	SDL_JoystickEventState(SDL_ENABLE);

	int count = SDL_NumJoysticks();
	// The slots must exist as null before open runs, because open checks the index against their
	// number and reads the slot first.
	joysticks.assign(count > 0 ? count : 0, nullptr);
	for (int i = 0; i < (int) joysticks.size(); i++)
		open(i);
}

Joystick::~Joystick()
{
	// close asks SDL for the joystick count through checkIndex, so the handles have to go while
	// the subsystem is still running.
	for (int i = 0; i < (int) joysticks.size(); i++)
		close(i);
	SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
	luax_forgetinstance(instance, this);
}

const char *Joystick::getName() const
{
	return "vemo.joystick.sdl";
}

int Joystick::getNumJoysticks()
{
	return SDL_NumJoysticks();
}

bool Joystick::checkIndex(int index)
{
	// The slots bound the index too, so that no index can ever read past them.
	return index >= 0 && index < getNumJoysticks() && index < (int) joysticks.size();
}

const char *Joystick::getName(int index)
{
	return SDL_JoystickName(index);
}

bool Joystick::open(int index)
{
	// SDL counts repeated opens of a device, so keeping the first handle means a single close is
	// enough to release it.
	if (isOpen(index))
		return true;
	if (!checkIndex(index))
		return false;
	joysticks[index] = SDL_JoystickOpen(index);
	return joysticks[index] != nullptr;
}

bool Joystick::isOpen(int index)
{
	return checkIndex(index) && joysticks[index] != nullptr;
}

void Joystick::close(int index)
{
	if (checkIndex(index) && joysticks[index] != nullptr)
	{
		SDL_JoystickClose(joysticks[index]);
		// The null lets a second close do nothing and lets open fill the slot again.
		joysticks[index] = nullptr;
	}
}

bool Joystick::verifyJoystick(int index)
{
	return checkIndex(index) && isOpen(index);
}

int Joystick::getNumAxes(int index)
{
	return verifyJoystick(index) ? SDL_JoystickNumAxes(joysticks[index]) : 0;
}

int Joystick::getNumBalls(int index)
{
	return verifyJoystick(index) ? SDL_JoystickNumBalls(joysticks[index]) : 0;
}

int Joystick::getNumButtons(int index)
{
	return verifyJoystick(index) ? SDL_JoystickNumButtons(joysticks[index]) : 0;
}

int Joystick::getNumHats(int index)
{
	return verifyJoystick(index) ? SDL_JoystickNumHats(joysticks[index]) : 0;
}

float Joystick::getAxis(int index, int axis)
{
	// The count is 0 unless the joystick is open, so this test covers the slot as well as the
	// axis.
	if (axis < 0 || axis >= getNumAxes(index))
		return 0.0f;
	// Maps the signed 16-bit reading: -32768 gives -1, 16384 gives 0.5, and 32767 gives 0.99997,
	// which clampval raises to 1.
	float v = (float) SDL_JoystickGetAxis(joysticks[index], axis) / 32768.0f;
	return clampval(v);
}

// Pushes one number per axis in axis order and returns how many it pushed, which Lua takes as the
// number of results.
int Joystick::getAxes(lua_State *L)
{
	luax_assert_argc(L, 1, 1);
	int index = toindex(lua_tointeger(L, 1));
	if (!verifyJoystick(index))
		return 0;
	int count = getNumAxes(index);
	// A joystick may have more axes than Lua guarantees free stack slots.
	if (!lua_checkstack(L, count))
		return luaL_error(L, "Too many axes to return.");
	for (int axis = 0; axis < count; axis++)
		lua_pushnumber(L, getAxis(index, axis));
	return count;
}

int Joystick::getBall(lua_State *L)
{
	luax_assert_argc(L, 2, 2);
	int index = toindex(lua_tointeger(L, 1));
	int ball = toindex(lua_tointeger(L, 2));
	if (ball < 0 || ball >= getNumBalls(index))
		return 0;
	int dx, dy;
	// SDL reports the movement since the previous read, so each call uses it up.
	SDL_JoystickGetBall(joysticks[index], ball, &dx, &dy);
	lua_pushnumber(L, dx);
	lua_pushnumber(L, dy);
	return 2;
}

bool Joystick::isDown(int index, int button)
{
	if (button < 0 || button >= getNumButtons(index))
		return false;
	return SDL_JoystickGetButton(joysticks[index], button) == 1;
}

Joystick::Hat Joystick::getHat(int index, int hat)
{
	// The answer for a hat or joystick that is not there.
	Hat h = HAT_INVALID;
	if (hat < 0 || hat >= getNumHats(index))
		return h;
	hats.find((unsigned char) SDL_JoystickGetHat(joysticks[index], hat), h);
	return h;
}

// For example 0.005 becomes 0, -0.995 becomes -1 and 0.5 passes unchanged.
float Joystick::clampval(float x)
{
	if (std::fabs((double) x) < 0.01)
		return 0.0f;
	if (x < -0.99f)
		return -1.0f;
	if (x > 0.99f)
		return 1.0f;
	return x;
}

} // sdl
} // joystick
} // vemo
