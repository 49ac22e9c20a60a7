#ifndef VEMO_EVENT_SDL_EVENT_H
#define VEMO_EVENT_SDL_EVENT_H

#include "core/EnumMap.h"
#include "event/Event.h"

#include <SDL/SDL_events.h>

namespace vemo
{
namespace event
{
namespace sdl
{

// The game's view of SDL's event queue. It keeps no buffers of its own: every
// operation converts through the caller's message and a local SDL event, so Lua
// states on several threads may use it at once (SDL guards its queue).
class Event : public event::Event
{
public:
	typedef EnumMap<Key, SDLKey, 512> SDLKeyMap;
	typedef EnumMap<Button, unsigned char, 8> SDLButtonMap;

	// Starts no SDL subsystem: the queue runs once the graphics module has started
	// video, and joystick buttons arrive once the joystick module has started.
	Event();
	virtual ~Event();
	const char *getName() const override;

	// False when the SDL event is of no interest to games.
	bool convert(const SDL_Event &e, Message &m) const;
	// False when the key or button has no SDL counterpart.
	bool convert(const Message &m, SDL_Event &e) const;

	bool push(const Message &m);
	bool wait(Message &m);
	bool poll(Message &m);
	void pump();

	static const SDLKeyMap::Entry keyEntries[keyboard::Keyboard::KEY_COUNT];
	static const SDLKeyMap keys;
	static const SDLButtonMap::Entry buttonEntries[mouse::Mouse::BUTTON_COUNT];
	static const SDLButtonMap buttons;
};

} // sdl
} // event
} // vemo

#endif
