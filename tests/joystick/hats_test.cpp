// The hat vocabulary: names, values and SDL's hat bit sets.
#include "joystick/Joystick.h"
#include "joystick/sdl/Joystick.h"

#include <gtest/gtest.h>

using vemo::joystick::Joystick;

// Walks nine rows through four lookups: name to constant, constant to name, constant to SDL bits
// and bits to constant. A second test feeds bit sets and names that must be refused.
TEST(joystick_hats, NamesValuesAndSdlBits)
{
	// SDL gives each side one bit and a diagonal is their sum: "ld" is left 8 + down 4 = 12.
	struct
	{
		const char *name;
		int value;
		int bits;
	} rows[] = {{"c", 1, 0}, {"u", 2, 1}, {"r", 3, 2}, {"d", 4, 4}, {"l", 5, 8},
				{"ru", 6, 3}, {"rd", 7, 6}, {"lu", 8, 9}, {"ld", 9, 12}};
	for (auto &row : rows)
	{
		SCOPED_TRACE(row.name);
		Joystick::Hat h = Joystick::HAT_INVALID;
		ASSERT_TRUE(Joystick::getConstant(row.name, h));
		EXPECT_EQ((int) h, row.value);
		const char *back = nullptr;
		ASSERT_TRUE(Joystick::getConstant(h, back));
		EXPECT_STREQ(back, row.name);
		// 0xff matches no row, so a hit that wrote nothing would still fail below.
		unsigned char bits = 0xff;
		ASSERT_TRUE(vemo::joystick::sdl::Joystick::hats.find(h, bits));
		EXPECT_EQ(bits, row.bits);
		Joystick::Hat fromBits = Joystick::HAT_INVALID;
		ASSERT_TRUE(vemo::joystick::sdl::Joystick::hats.find((unsigned char) row.bits, fromBits));
		EXPECT_EQ(fromBits, h);
	}
}

TEST(joystick_hats, ImpossiblePositionsHaveNoName)
{
	// Up and down together (5), left and right together (10) and the rest.
	for (int bits : {5, 7, 10, 11, 13, 14, 15, 16})
	{
		Joystick::Hat h = Joystick::HAT_INVALID;
		EXPECT_FALSE(vemo::joystick::sdl::Joystick::hats.find((unsigned char) bits, h)) << bits;
	}
	const char *name = nullptr;
	EXPECT_FALSE(Joystick::getConstant(Joystick::HAT_INVALID, name));
	Joystick::Hat h;
	EXPECT_FALSE(Joystick::getConstant("C", h));
	// The sideways letter comes first: "ru" is known, "ur" is not.
	EXPECT_FALSE(Joystick::getConstant("ur", h));
}
