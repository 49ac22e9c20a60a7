#ifndef VEMO_EVENT_EVENT_H
#define VEMO_EVENT_EVENT_H

#include "core/Module.h"
#include "core/StringMap.h"
#include "keyboard/Keyboard.h"
#include "mouse/Mouse.h"

#include <cstdint>

namespace vemo
{
namespace event
{

class Event : public Module
{
public:
	// Note the joystick pair: released comes before pressed. Like the key and button
	// enumerations it is a full 32 bits wide, so that any value a message field holds
	// is a valid one to compare and look up.
	enum Type : uint32_t
	{
		TYPE_INVALID = 0,
		TYPE_KEY_PRESSED,
		TYPE_KEY_RELEASED,
		TYPE_MOUSE_PRESSED,
		TYPE_MOUSE_RELEASED,
		TYPE_JOYSTICK_RELEASED,
		TYPE_JOYSTICK_PRESSED,
		TYPE_FOCUS,
		TYPE_QUIT,
		TYPE_MAX_ENUM
	};

	typedef keyboard::Keyboard::Key Key;
	typedef mouse::Mouse::Button Button;

	// The one record every event passes through on its way to or from a game. The
	// variant in use follows from type.
	struct Message
	{
		Type type;
		union
		{
			struct
			{
				Key key;
				uint16_t unicode; // "kp" only
			} keyboard;
			struct
			{
				Button button;
				uint32_t x, y;
			} mouse;
			struct
			{
				uint32_t index, button;
			} joystick;
			bool focus;
		};
	};

	typedef StringMap<Type, 32> TypeMap;
	typedef StringMap<Button, 8> ButtonMap;
	typedef StringMap<Key, 512> KeyMap;

	virtual ~Event() {}

	static bool getConstant(const char *in, Type &out);
	static bool getConstant(Type in, const char *&out);
	static bool getConstant(const char *in, Button &out);
	static bool getConstant(Button in, const char *&out);
	static bool getConstant(const char *in, Key &out);
	static bool getConstant(Key in, const char *&out);

	static const TypeMap::Entry typeEntries[TYPE_MAX_ENUM - 1];
	static const TypeMap types;
	static const ButtonMap::Entry buttonEntries[mouse::Mouse::BUTTON_COUNT];
	static const ButtonMap buttons;
	static const KeyMap::Entry keyEntries[keyboard::Keyboard::KEY_COUNT];
	static const KeyMap keys;
};

} // event
} // vemo

#endif
