/*
 * Declares the SDL 1.2 keyboard, which adds key state and repeat control to the shared key names.
 */
#ifndef VEMO_KEYBOARD_SDL_KEYBOARD_H
#define VEMO_KEYBOARD_SDL_KEYBOARD_H

#include "core/EnumMap.h"
#include "keyboard/Keyboard.h"

#include <SDL/SDL_keysym.h>

namespace vemo
{
namespace keyboard
{
namespace sdl
{

class Keyboard : public keyboard::Keyboard
{
public:
	typedef EnumMap<Key, SDLKey, 512> SDLKeyMap;

	Keyboard() {}
	virtual ~Keyboard();
	const char *getName() const override;

	bool isDown(Key key) const;
	// Milliseconds; -1 means SDL's default (500 before the first repeat, 30 between).
	void setKeyRepeat(int delay, int interval) const;
	int getKeyRepeatDelay() const;
	int getKeyRepeatInterval() const;

	// Inside this class keyEntries and keys mean these SDL tables; they hide the base class's
	// tables of names.
	static const SDLKeyMap::Entry keyEntries[KEY_COUNT];
	static const SDLKeyMap keys;
};

} // sdl
} // keyboard
} // vemo

#endif
