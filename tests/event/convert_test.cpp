// SDL events to messages and back, without SDL's queue.
#include "describe.h"
#include "event/sdl/Event.h"

#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include <cstring>
#include <string>

using vemo::event::Event;
using Message = Event::Message;
using SdlEvent = vemo::event::sdl::Event;

namespace
{


SDL_Event active(int state, int gain)
{
	SDL_Event e;
	memset(&e, 0, sizeof(e));
	e.type = SDL_ACTIVEEVENT;
	e.active.state = state;
	e.active.gain = gain;
	return e;
}

SDL_Event keyEvent(int type, int sym, int unicode)
{
	SDL_Event e;
	memset(&e, 0, sizeof(e));
	e.type = type;
	e.key.keysym.sym = (SDLKey) sym;
	e.key.keysym.unicode = unicode;
	return e;
}

SDL_Event buttonEvent(int type, int button, int x, int y)
{
	SDL_Event e;
	memset(&e, 0, sizeof(e));
	e.type = type;
	e.button.button = button;
	e.button.x = x;
	e.button.y = y;
	return e;
}

SDL_Event joyEvent(int type, int which, int button)
{
	SDL_Event e;
	memset(&e, 0, sizeof(e));
	e.type = type;
	e.jbutton.which = which;
	e.jbutton.button = button;
	return e;
}

SDL_Event typed(int type)
{
	SDL_Event e;
	memset(&e, 0, sizeof(e));
	e.type = type;
	return e;
}

} // namespace

TEST(event_convert, SdlEventsOfInterestBecomeMessages)
{
	SdlEvent ev;
	struct
	{
		SDL_Event e;
		const char *message;
	} cases[] = {
		{active(SDL_APPINPUTFOCUS, 1), "f focus=true"},
		{active(SDL_APPINPUTFOCUS, 0), "f focus=false"},
		{active(SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS | SDL_APPACTIVE, 0), "f focus=false"},
		{active(SDL_APPINPUTFOCUS, 7), "f focus=true"},
		{keyEvent(SDL_KEYDOWN, 'a', 97), "kp key=45 unicode=97"},
		{keyEvent(SDL_KEYDOWN, SDLK_KP_ENTER, 13), "kp key=87 unicode=13"},
		{keyEvent(SDL_KEYDOWN, SDLK_UNDO, 0xffff), "kp key=135 unicode=65535"},
		{keyEvent(SDL_KEYUP, 'a', 97), "kr key=45"},
		{keyEvent(SDL_KEYUP, SDLK_RETURN, 0), "kr key=4"},
		{buttonEvent(SDL_MOUSEBUTTONDOWN, 1, 10, 20), "mp button=1 x=10 y=20"},
		{buttonEvent(SDL_MOUSEBUTTONUP, 7, 65535, 1), "mr button=7 x=65535 y=1"},
		{buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP, 0, 0), "mp button=4 x=0 y=0"},
		{joyEvent(SDL_JOYBUTTONDOWN, 0, 3), "jp index=0 button=3"},
		{joyEvent(SDL_JOYBUTTONUP, 255, 254), "jr index=255 button=254"},
		{typed(SDL_QUIT), "q"},
	};
	for (auto &c : cases)
	{
		Message m;
		memset(&m, 0, sizeof(m));
		ASSERT_TRUE(ev.convert(c.e, m)) << c.message;
		EXPECT_EQ(describe(m), c.message);
	}
}

TEST(event_convert, OtherSdlEventsAreDropped)
{
	SdlEvent ev;
	std::vector<SDL_Event> cases = {
		typed(SDL_NOEVENT),
		// Only the mouse focus, or only application activity, is no focus change.
		active(SDL_APPMOUSEFOCUS, 1), active(SDL_APPACTIVE, 0), active(0, 1),
		typed(SDL_MOUSEMOTION), typed(SDL_JOYAXISMOTION), typed(SDL_JOYBALLMOTION),
		typed(SDL_JOYHATMOTION), typed(SDL_SYSWMEVENT), typed(SDL_VIDEORESIZE),
		typed(SDL_VIDEOEXPOSE), typed(SDL_USEREVENT), typed(SDL_NUMEVENTS - 1),
		// Keys outside the vocabulary: symbol 0, '%', the world keys, capitals.
		keyEvent(SDL_KEYDOWN, 0, 0), keyEvent(SDL_KEYUP, 0, 0), keyEvent(SDL_KEYDOWN, '%', '%'),
		keyEvent(SDL_KEYDOWN, 'A', 'A'), keyEvent(SDL_KEYDOWN, SDLK_LAST, 0),
		// Buttons 8 and above, and 0.
		buttonEvent(SDL_MOUSEBUTTONDOWN, 0, 1, 1), buttonEvent(SDL_MOUSEBUTTONDOWN, 8, 1, 1),
		buttonEvent(SDL_MOUSEBUTTONUP, 255, 1, 1),
	};
	for (int sym = SDLK_WORLD_0; sym <= SDLK_WORLD_95; sym++)
		cases.push_back(keyEvent(SDL_KEYDOWN, sym, sym));
	for (auto &e : cases)
	{
		Message m;
		m.type = Event::TYPE_INVALID;
		EXPECT_FALSE(ev.convert(e, m)) << "SDL event type " << (int) e.type;
	}
}

TEST(event_convert, MessagesBecomeSdlEvents)
{
	SdlEvent ev;
	SDL_Event e;
	Message m;

	m.type = Event::TYPE_KEY_PRESSED;
	m.keyboard.key = vemo::keyboard::Keyboard::KEY_a;
	m.keyboard.unicode = 97;
	ASSERT_TRUE(ev.convert(m, e));
	EXPECT_EQ(e.type, SDL_KEYDOWN);
	EXPECT_EQ(e.key.keysym.sym, SDLK_a);
	EXPECT_EQ(e.key.keysym.unicode, 97);

	m.type = Event::TYPE_KEY_RELEASED;
	m.keyboard.key = vemo::keyboard::Keyboard::KEY_KP_ENTER;
	ASSERT_TRUE(ev.convert(m, e));
	EXPECT_EQ(e.type, SDL_KEYUP);
	EXPECT_EQ(e.key.keysym.sym, 271);

	// SDL keeps coordinates in 16 bits and joystick numbers in 8.
	m.type = Event::TYPE_MOUSE_PRESSED;
	m.mouse.button = vemo::mouse::Mouse::BUTTON_X2;
	m.mouse.x = 70000;
	m.mouse.y = 5;
	ASSERT_TRUE(ev.convert(m, e));
	EXPECT_EQ(e.type, SDL_MOUSEBUTTONDOWN);
	EXPECT_EQ(e.button.button, 7);
	EXPECT_EQ(e.button.x, 4464);
	EXPECT_EQ(e.button.y, 5);

	m.type = Event::TYPE_MOUSE_RELEASED;
	m.mouse.button = vemo::mouse::Mouse::BUTTON_LEFT;
	m.mouse.x = 0xffffffffu;
	m.mouse.y = 65536 + 3;
	ASSERT_TRUE(ev.convert(m, e));
	EXPECT_EQ(e.type, SDL_MOUSEBUTTONUP);
	EXPECT_EQ(e.button.x, 65535);
	EXPECT_EQ(e.button.y, 3);

	m.type = Event::TYPE_JOYSTICK_PRESSED;
	m.joystick.index = 300;
	m.joystick.button = 2;
	ASSERT_TRUE(ev.convert(m, e));
	EXPECT_EQ(e.type, SDL_JOYBUTTONDOWN);
	EXPECT_EQ(e.jbutton.which, 44);
	EXPECT_EQ(e.jbutton.button, 2);

	m.type = Event::TYPE_JOYSTICK_RELEASED;
	m.joystick.index = 1;
	m.joystick.button = 257;
	ASSERT_TRUE(ev.convert(m, e));
	EXPECT_EQ(e.type, SDL_JOYBUTTONUP);
	EXPECT_EQ(e.jbutton.which, 1);
	EXPECT_EQ(e.jbutton.button, 1);

	for (bool f : {true, false})
	{
		m.type = Event::TYPE_FOCUS;
		m.focus = f;
		ASSERT_TRUE(ev.convert(m, e));
		EXPECT_EQ(e.type, SDL_ACTIVEEVENT);
		EXPECT_EQ(e.active.state, SDL_APPINPUTFOCUS);
		EXPECT_EQ(e.active.gain, f ? 1 : 0);
	}

	m.type = Event::TYPE_QUIT;
	ASSERT_TRUE(ev.convert(m, e));
	EXPECT_EQ(e.type, SDL_QUIT);
}

TEST(event_convert, MessagesWithoutSdlCounterpartAreRefused)
{
	SdlEvent ev;
	SDL_Event e;
	Message m;
	m.type = Event::TYPE_KEY_PRESSED;
	m.keyboard.key = (Event::Key) 0;
	EXPECT_FALSE(ev.convert(m, e));
	m.keyboard.key = (Event::Key) 136;
	EXPECT_FALSE(ev.convert(m, e));
	m.type = Event::TYPE_MOUSE_RELEASED;
	m.mouse.button = (Event::Button) 8;
	EXPECT_FALSE(ev.convert(m, e));
	m.type = Event::TYPE_INVALID;
	EXPECT_FALSE(ev.convert(m, e));
	m.type = (Event::Type) 9;
	EXPECT_FALSE(ev.convert(m, e));
}

TEST(event_convert, EveryMessageSurvivesTheRoundTrip)
{
	SdlEvent ev;
	std::vector<Message> messages;
	for (int k = 1; k <= 135; k++)
		for (auto t : {Event::TYPE_KEY_PRESSED, Event::TYPE_KEY_RELEASED})
		{
			Message m;
			memset(&m, 0, sizeof(m));
			m.type = t;
			m.keyboard.key = (Event::Key) k;
			m.keyboard.unicode = t == Event::TYPE_KEY_PRESSED ? 1000 + k : 0;
			messages.push_back(m);
		}
	for (int b = 1; b <= 7; b++)
	{
		Message m;
		memset(&m, 0, sizeof(m));
		m.type = b % 2 ? Event::TYPE_MOUSE_PRESSED : Event::TYPE_MOUSE_RELEASED;
		m.mouse.button = (Event::Button) b;
		m.mouse.x = 100 * b;
		m.mouse.y = 65535 - b;
		messages.push_back(m);
	}
	for (const Message &m : messages)
	{
		SDL_Event e;
		Message back;
		memset(&back, 0, sizeof(back));
		ASSERT_TRUE(ev.convert(m, e)) << describe(m);
		ASSERT_TRUE(ev.convert(e, back)) << describe(m);
		EXPECT_EQ(describe(back), describe(m));
	}
}
