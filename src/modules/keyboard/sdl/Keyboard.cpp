/*
 * Answers key state and key repeat straight from SDL 1.2. The object stores nothing itself, so a
 * setting made through it is SDL's own and applies to the whole process.
 */
#include "Keyboard.h"
#include "keyboard/wrap_Keyboard.h"

#include "core/runtime.h"

#include <SDL/SDL_keyboard.h>

namespace vemo
{
namespace keyboard
{
namespace sdl
{

#define VEMO_SDL_KEY_ENTRY(id, name) {Keyboard::KEY_##id, SDLK_##id},
const Keyboard::SDLKeyMap::Entry Keyboard::keyEntries[Keyboard::KEY_COUNT] = {VEMO_KEYS(VEMO_SDL_KEY_ENTRY)};
#undef VEMO_SDL_KEY_ENTRY

const Keyboard::SDLKeyMap Keyboard::keys(Keyboard::keyEntries);

Keyboard::~Keyboard()
{
	luax_forgetinstance(instance, this);
}

const char *Keyboard::getName() const
{
	return "vemo.keyboard.sdl";
}

bool Keyboard::isDown(Key key) const
{
	SDLKey k;
	if (!keys.find(key, k))
		return false;
	// SDL owns this array, indexed by key symbol, and updates it as events are pumped, so the
	// answer is only as recent as the last pump.
	Uint8 *state = SDL_GetKeyState(nullptr);
	return state[k] == 1;
}

void Keyboard::setKeyRepeat(int delay, int interval) const
{
	if (delay == -1)
		delay = SDL_DEFAULT_REPEAT_DELAY;
	if (interval == -1)
		interval = SDL_DEFAULT_REPEAT_INTERVAL;
	SDL_EnableKeyRepeat(delay, interval);
}

int Keyboard::getKeyRepeatDelay() const
{
	// SDL reports both values together; each getter keeps one.
	int delay, interval;
	SDL_GetKeyRepeat(&delay, &interval);
	return delay;
}

int Keyboard::getKeyRepeatInterval() const
{
	int delay, interval;
	SDL_GetKeyRepeat(&delay, &interval);
	return interval;
}

} // sdl
} // keyboard
} // vemo
