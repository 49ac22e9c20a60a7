/*
 * Translates between SDL 1.2 events and the game's own messages, and moves them through SDL's
 * queue. Incoming events are filtered by the first convert, which poll and wait share; push uses
 * the second to build an SDL event. Both conversions report failure by returning false, and the
 * message may by then be partly written, so callers use it only after true.
 */
#include "Event.h"
#include "event/wrap_Event.h"

#include "core/runtime.h"

#include <SDL/SDL.h>

#include <cstring>

namespace vemo
{
namespace event
{
namespace sdl
{

// The token names both constants: an entry X pairs KEY_X with SDLK_X, so each key in the shared
// list needs an SDLK counterpart of that name.
#define VEMO_SDL_KEY_ENTRY(id, name) {keyboard::Keyboard::KEY_##id, SDLK_##id},
const Event::SDLKeyMap::Entry Event::keyEntries[keyboard::Keyboard::KEY_COUNT] = {
	VEMO_KEYS(VEMO_SDL_KEY_ENTRY)};
#undef VEMO_SDL_KEY_ENTRY

const Event::SDLKeyMap Event::keys(Event::keyEntries);

#define VEMO_SDL_BUTTON_ENTRY(id, name) {mouse::Mouse::BUTTON_##id, SDL_BUTTON_##id},
const Event::SDLButtonMap::Entry Event::buttonEntries[mouse::Mouse::BUTTON_COUNT] = {
	VEMO_MOUSE_BUTTONS(VEMO_SDL_BUTTON_ENTRY)};
#undef VEMO_SDL_BUTTON_ENTRY

const Event::SDLButtonMap Event::buttons(Event::buttonEntries);

Event::Event()
{
	// Without this SDL 1.2 leaves the unicode field of key presses at zero.
	SDL_EnableUNICODE(1);
}

Event::~Event()
{
	luax_forgetinstance(instance, this);
}

const char *Event::getName() const
{
	return "vemo.event.sdl";
}

bool Event::convert(const SDL_Event &e, Message &m) const
{
	switch (e.type)
	{
	case SDL_ACTIVEEVENT:
		// Mouse focus and iconification alone are of no interest.
		if ((e.active.state & SDL_APPINPUTFOCUS) == 0)
			return false;
		m.type = TYPE_FOCUS;
		// SDL reports gain as 1 or 0, for focus won or lost.
		m.focus = e.active.gain != 0;
		return true;
	case SDL_KEYDOWN:
	case SDL_KEYUP:
		if (!keys.find(e.key.keysym.sym, m.keyboard.key))
			return false;
		if (e.type == SDL_KEYDOWN)
		{
			m.type = TYPE_KEY_PRESSED;
			// SDL translates characters for presses only, so a release leaves this field unset and
			// readers must check the type first.
			m.keyboard.unicode = e.key.keysym.unicode;
		}
		else
			m.type = TYPE_KEY_RELEASED;
		return true;
	case SDL_MOUSEBUTTONDOWN:
	case SDL_MOUSEBUTTONUP:
		if (!buttons.find(e.button.button, m.mouse.button))
			return false;
		m.type = e.type == SDL_MOUSEBUTTONDOWN ? TYPE_MOUSE_PRESSED : TYPE_MOUSE_RELEASED;
		m.mouse.x = e.button.x;
		m.mouse.y = e.button.y;
		return true;
	case SDL_JOYBUTTONDOWN:
	case SDL_JOYBUTTONUP:
		m.type = e.type == SDL_JOYBUTTONDOWN ? TYPE_JOYSTICK_PRESSED : TYPE_JOYSTICK_RELEASED;
		m.joystick.index = e.jbutton.which;
		m.joystick.button = e.jbutton.button;
		return true;
	case SDL_QUIT:
		m.type = TYPE_QUIT;
		return true;
	default:
		return false;
	}
}

bool Event::convert(const Message &m, SDL_Event &e) const
{
	// Fields not assigned below, such as key modifiers and the device number, must reach the queue
	// as zero and not as stack contents.
	memset(&e, 0, sizeof(e));
	switch (m.type)
	{
	case TYPE_KEY_PRESSED:
	case TYPE_KEY_RELEASED:
	{
		SDLKey sym;
		if (!keys.find(m.keyboard.key, sym))
			return false;
		bool down = m.type == TYPE_KEY_PRESSED;
		e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
		e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
		e.key.keysym.sym = sym;
		e.key.keysym.unicode = down ? m.keyboard.unicode : 0;
		return true;
	}
	case TYPE_MOUSE_PRESSED:
	case TYPE_MOUSE_RELEASED:
	{
		unsigned char button;
		if (!buttons.find(m.mouse.button, button))
			return false;
		bool down = m.type == TYPE_MOUSE_PRESSED;
		e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
		e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
		e.button.button = button;
		// SDL 1.2 keeps 16-bit coordinates: only the low 16 bits travel.
		e.button.x = (Uint16) m.mouse.x;
		// A y of 70000 arrives as 70000 - 65536 = 4464.
		e.button.y = (Uint16) m.mouse.y;
		return true;
	}
	case TYPE_JOYSTICK_PRESSED:
	case TYPE_JOYSTICK_RELEASED:
	{
		bool down = m.type == TYPE_JOYSTICK_PRESSED;
		e.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
		e.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
		// SDL 1.2 numbers joysticks and buttons in 8 bits.
		e.jbutton.which = (Uint8) m.joystick.index;
		// Button 256 therefore arrives as 0.
		e.jbutton.button = (Uint8) m.joystick.button;
		return true;
	}
	case TYPE_FOCUS:
		e.type = SDL_ACTIVEEVENT;
		// The opposite conversion drops activity events without this flag, so a pushed focus
		// message would otherwise never come back from poll.
		e.active.state = SDL_APPINPUTFOCUS;
		e.active.gain = m.focus ? 1 : 0;
		return true;
	case TYPE_QUIT:
		e.type = SDL_QUIT;
		return true;
	default:
		return false;
	}
}

bool Event::push(const Message &m)
{
	SDL_Event e;
	if (!convert(m, e))
		return false;
	// SDL returns 0 on success and -1 when the event was not queued, for instance because the
	// queue is full.
	return SDL_PushEvent(&e) == 0;
}

bool Event::wait(Message &m)
{
	SDL_Event e;
	// This blocks until some event arrives. One that games do not receive is consumed too and ends
	// the wait with false, so false does not mean that SDL failed.
	if (SDL_WaitEvent(&e) != 1)
		return false;
	return convert(e, m);
}

bool Event::poll(Message &m)
{
	// Translation is switched on again each time in case something switched it off.
	SDL_EnableUNICODE(1);
	SDL_Event e;
	// Unwanted events are discarded on the way, so false means that the queue has run empty.
	while (SDL_PollEvent(&e) == 1)
	{
		if (convert(e, m))
			return true;
	}
	return false;
}

void Event::pump()
{
	SDL_PumpEvents();
}

} // sdl
} // event
} // vemo
