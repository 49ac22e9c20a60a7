#ifndef VEMO_TESTS_EVENT_MESSAGES_H
#define VEMO_TESTS_EVENT_MESSAGES_H

#include "event/Event.h"

#include <cstdio>
#include <string>

// A message as text, naming only the fields its type uses.
inline std::string describe(const vemo::event::Event::Message &m)
{
	using vemo::event::Event;
	char buf[128];
	switch (m.type)
	{
	case Event::TYPE_KEY_PRESSED:
		snprintf(buf, sizeof(buf), "kp key=%d unicode=%d", (int) m.keyboard.key, m.keyboard.unicode);
		break;
	case Event::TYPE_KEY_RELEASED:
		snprintf(buf, sizeof(buf), "kr key=%d", (int) m.keyboard.key);
		break;
	case Event::TYPE_MOUSE_PRESSED:
	case Event::TYPE_MOUSE_RELEASED:
		snprintf(buf, sizeof(buf), "%s button=%d x=%u y=%u",
				 m.type == Event::TYPE_MOUSE_PRESSED ? "mp" : "mr", (int) m.mouse.button, m.mouse.x,
				 m.mouse.y);
		break;
	case Event::TYPE_JOYSTICK_PRESSED:
	case Event::TYPE_JOYSTICK_RELEASED:
		snprintf(buf, sizeof(buf), "%s index=%u button=%u",
				 m.type == Event::TYPE_JOYSTICK_PRESSED ? "jp" : "jr", m.joystick.index,
				 m.joystick.button);
		break;
	case Event::TYPE_FOCUS:
		snprintf(buf, sizeof(buf), "f focus=%s", m.focus ? "true" : "false");
		break;
	case Event::TYPE_QUIT:
		snprintf(buf, sizeof(buf), "q");
		break;
	default:
		snprintf(buf, sizeof(buf), "type=%d", (int) m.type);
	}
	return buf;
}

#endif
