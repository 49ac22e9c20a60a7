/*
 * Holds the name tables that let events cross between C++ and Lua as short strings. Each lookup
 * works in both directions on one table and reports an unknown name or value by returning false,
 * which the Lua wrapper uses to drop or refuse an event.
 */
#include "Event.h"

namespace vemo
{
namespace event
{

// TYPE_INVALID has no name, hence the size of TYPE_MAX_ENUM - 1, which is 9 - 1 = 8.
const Event::TypeMap::Entry Event::typeEntries[Event::TYPE_MAX_ENUM - 1] = {
	{"kp", Event::TYPE_KEY_PRESSED},
	{"kr", Event::TYPE_KEY_RELEASED},
	{"mp", Event::TYPE_MOUSE_PRESSED},
	{"mr", Event::TYPE_MOUSE_RELEASED},
	{"jp", Event::TYPE_JOYSTICK_PRESSED},
	{"jr", Event::TYPE_JOYSTICK_RELEASED},
	{"f", Event::TYPE_FOCUS},
	{"q", Event::TYPE_QUIT},
};

const Event::TypeMap Event::types(Event::typeEntries);

#define VEMO_BUTTON_ENTRY(id, name) {name, mouse::Mouse::BUTTON_##id},
// The SDL backend expands the same list, so a button's name and its SDL code stay in step.
const Event::ButtonMap::Entry Event::buttonEntries[mouse::Mouse::BUTTON_COUNT] = {
	VEMO_MOUSE_BUTTONS(VEMO_BUTTON_ENTRY)};
#undef VEMO_BUTTON_ENTRY

const Event::ButtonMap Event::buttons(Event::buttonEntries);

#define VEMO_KEY_ENTRY(id, name) {name, keyboard::Keyboard::KEY_##id},
const Event::KeyMap::Entry Event::keyEntries[keyboard::Keyboard::KEY_COUNT] = {VEMO_KEYS(VEMO_KEY_ENTRY)};
#undef VEMO_KEY_ENTRY

const Event::KeyMap Event::keys(Event::keyEntries);

bool Event::getConstant(const char *in, Type &out)
{
	return types.find(in, out);
}

bool Event::getConstant(Type in, const char *&out)
{
	return types.find(in, out);
}

bool Event::getConstant(const char *in, Button &out)
{
	return buttons.find(in, out);
}

bool Event::getConstant(Button in, const char *&out)
{
	return buttons.find(in, out);
}

bool Event::getConstant(const char *in, Key &out)
{
	return keys.find(in, out);
}

bool Event::getConstant(Key in, const char *&out)
{
	return keys.find(in, out);
}

} // event
} // vemo
