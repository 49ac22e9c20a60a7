/*
 * Builds the button name table from VEMO_MOUSE_BUTTONS, pairing "l" with BUTTON_LEFT for example,
 * and searches it by name or by value.
 */
#include "Mouse.h"

namespace vemo
{
namespace mouse
{

#define VEMO_BUTTON_ENTRY(id, name) {name, Mouse::BUTTON_##id},
const Mouse::ButtonMap::Entry Mouse::buttonEntries[Mouse::BUTTON_COUNT] = {
	VEMO_MOUSE_BUTTONS(VEMO_BUTTON_ENTRY)};
#undef VEMO_BUTTON_ENTRY

const Mouse::ButtonMap Mouse::buttons(Mouse::buttonEntries);

bool Mouse::getConstant(const char *in, Button &out)
{
	return buttons.find(in, out);
}

bool Mouse::getConstant(Button in, const char *&out)
{
	return buttons.find(in, out);
}

} // mouse
} // vemo
