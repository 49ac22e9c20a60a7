/*
 * Declares the SDL 1.2 mouse, adding position, cursor and grab control to the shared button names.
 */
#ifndef VEMO_MOUSE_SDL_MOUSE_H
#define VEMO_MOUSE_SDL_MOUSE_H

#include "core/EnumMap.h"
#include "mouse/Mouse.h"

namespace vemo
{
namespace mouse
{
namespace sdl
{

class Mouse : public mouse::Mouse
{
public:
	typedef EnumMap<Button, unsigned int, 8> SDLButtonMap;

	Mouse() {}
	virtual ~Mouse();
	const char *getName() const override;

	int getX() const;
	int getY() const;
	void getPosition(int &x, int &y) const;
	void setPosition(int x, int y);
	bool isDown(Button button) const;
	void setVisible(bool visible);
	bool isVisible() const;
	void setGrab(bool grab);
	bool isGrabbed() const;

	// These hide the base class's tables of the same names and pair a button with SDL's number
	// instead of a string.
	static const SDLButtonMap::Entry buttonEntries[BUTTON_COUNT];
	static const SDLButtonMap buttons;
};

} // sdl
} // mouse
} // vemo

#endif
