#ifndef VEMO_MOUSE_MOUSE_H
#define VEMO_MOUSE_MOUSE_H

#include "core/Module.h"
#include "core/StringMap.h"

#include <cstdint>

// Every mouse button a script can name, in value order (the first is 1). Each entry is
// the enumerator's suffix, which is also the suffix of SDL 1.2's button number, and
// the button's name. Every module that handles buttons builds its own tables from it.
#define VEMO_MOUSE_BUTTONS(X)                                                                      \
	X(LEFT, "l") X(MIDDLE, "m") X(RIGHT, "r") X(WHEELUP, "wu") X(WHEELDOWN, "wd")                  \
	X(X1, "x1") X(X2, "x2")

namespace vemo
{
namespace mouse
{

class Mouse : public Module
{
public:
#define VEMO_BUTTON_ENUMERATOR(id, name) BUTTON_##id,
	enum Button : uint32_t
	{
		BUTTON_INVALID = 0,
		VEMO_MOUSE_BUTTONS(VEMO_BUTTON_ENUMERATOR)
		BUTTON_MAX_ENUM
	};
#undef VEMO_BUTTON_ENUMERATOR

	static const unsigned BUTTON_COUNT = BUTTON_MAX_ENUM - 1;
	typedef StringMap<Button, 8> ButtonMap;

	virtual ~Mouse() {}

	static bool getConstant(const char *in, Button &out);
	static bool getConstant(Button in, const char *&out);

	static const ButtonMap::Entry buttonEntries[BUTTON_COUNT];
	static const ButtonMap buttons;
};

} // mouse
} // vemo

#endif
