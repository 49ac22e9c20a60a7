/*
 * Reads and controls the mouse through SDL 1.2 and keeps no state of its own, so position,
 * buttons, cursor and grab are whatever SDL holds at the time of the call.
 */
#include "Mouse.h"
#include "mouse/wrap_Mouse.h"

#include "core/runtime.h"

#include <SDL/SDL_events.h>
#include <SDL/SDL_mouse.h>
#include <SDL/SDL_video.h>

namespace vemo
{
namespace mouse
{
namespace sdl
{

#define VEMO_SDL_BUTTON_ENTRY(id, name) {Mouse::BUTTON_##id, SDL_BUTTON_##id},
const Mouse::SDLButtonMap::Entry Mouse::buttonEntries[Mouse::BUTTON_COUNT] = {
	VEMO_MOUSE_BUTTONS(VEMO_SDL_BUTTON_ENTRY)};
#undef VEMO_SDL_BUTTON_ENTRY

const Mouse::SDLButtonMap Mouse::buttons(Mouse::buttonEntries);

Mouse::~Mouse()
{
	luax_forgetinstance(instance, this);
}

const char *Mouse::getName() const
{
	return "vemo.mouse.sdl";
}

int Mouse::getX() const
{
	int x;
	// SDL accepts null for a coordinate that is not wanted.
	SDL_GetMouseState(&x, nullptr);
	return x;
}

int Mouse::getY() const
{
	int y;
	SDL_GetMouseState(nullptr, &y);
	return y;
}

void Mouse::getPosition(int &x, int &y) const
{
	SDL_GetMouseState(&x, &y);
}

void Mouse::setPosition(int x, int y)
{
	// SDL 1.2 takes 16-bit coordinates: only the low 16 bits of each reach it.
	SDL_WarpMouse((Uint16) x, (Uint16) y);
}

bool Mouse::isDown(Button button) const
{
	unsigned int b;
	if (!buttons.find(button, b))
		return false;
	// SDL returns one bit per button, and SDL_BUTTON turns a number into its bit: the right button
	// is 3, so its mask is 1 << 2 = 4.
	return (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON(b)) != 0;
}

void Mouse::setVisible(bool visible)
{
	SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool Mouse::isVisible() const
{
	// SDL_QUERY only asks; SDL_ENABLE or SDL_DISABLE here would change the cursor.
	return SDL_ShowCursor(SDL_QUERY) == 1;
}

void Mouse::setGrab(bool grab)
{
	SDL_WM_GrabInput(grab ? SDL_GRAB_ON : SDL_GRAB_OFF);
}

bool Mouse::isGrabbed() const
{
	return SDL_WM_GrabInput(SDL_GRAB_QUERY) == SDL_GRAB_ON;
}

} // sdl
} // mouse
} // vemo
