// The mouse button vocabulary, in the mouse module's and the event module's own maps.
#include "event/Event.h"
#include "event/sdl/Event.h"
#include "mouse/Mouse.h"
#include "mouse/sdl/Mouse.h"

#include <gtest/gtest.h>

using vemo::mouse::Mouse;

namespace
{

// Checks that button names, button values and SDL's button numbers agree in both directions, in
// the mouse module's maps and the event module's. The order of this array is the expectation: the
// name at index i must have value i + 1, so "wu" at index 3 is 4.
const char *const buttonNames[] = {"l", "m", "r", "wu", "wd", "x1", "x2"};

// The unnamed last argument only supplies the type Number, so that n matches the type each map's
// find fills.
template <typename NameMap, typename NumberMap, typename Number>
void checkButtons(const NameMap &names, const NumberMap &numbers, Number)
{
	for (int i = 0; i < 7; i++)
	{
		SCOPED_TRACE(buttonNames[i]);
		Mouse::Button b = Mouse::BUTTON_INVALID;
		ASSERT_TRUE(names.find(buttonNames[i], b));
		EXPECT_EQ((int) b, i + 1);
		const char *back = nullptr;
		ASSERT_TRUE(names.find(b, back));
		EXPECT_STREQ(back, buttonNames[i]);
		// SDL 1.2 numbers its buttons as the framework does.
		Number n = 0;
		ASSERT_TRUE(numbers.find(b, n));
		EXPECT_EQ((int) n, i + 1);
		Mouse::Button fromSdl = Mouse::BUTTON_INVALID;
		ASSERT_TRUE(numbers.find((Number) (i + 1), fromSdl));
		EXPECT_EQ(fromSdl, b);
	}
	for (const char *name : {"left", "middle", "right", "L", "", "x3", "wheelup"})
	{
		Mouse::Button b;
		EXPECT_FALSE(names.find(name, b)) << name;
	}
	// 255 is the largest value that fits the unsigned char used for the event maps, so none of
	// these wrap in the cast.
	for (int n : {0, 8, 9, 255})
	{
		Mouse::Button b;
		EXPECT_FALSE(numbers.find((Number) n, b)) << n;
		const char *name;
		EXPECT_FALSE(names.find((Mouse::Button) n, name)) << n;
	}
}

} // namespace

TEST(mouse_buttons, MouseMaps)
{
	checkButtons(Mouse::buttons, vemo::mouse::sdl::Mouse::buttons, (unsigned int) 0);
}

TEST(mouse_buttons, EventMaps)
{
	checkButtons(vemo::event::Event::buttons, vemo::event::sdl::Event::buttons, (unsigned char) 0);
}
