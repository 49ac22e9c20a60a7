/*
 * Drives the timer from a fake tick counter, so that deltas, frame rates and times can be checked
 * as exact floats. Each test moves the shared counter and then steps or reads a timer that was
 * built with it. The time-of-day conversion is static and is checked without the fixture.
 */
#include "timer/sdl/Timer.h"

#include <gtest/gtest.h>

using vemo::timer::sdl::Timer;

namespace
{

Uint32 now = 0;
Uint32 fakeTicks()
{
	return now;
}

struct TimerTest : ::testing::Test
{
	Timer *timer = nullptr;
	void SetUp() override
	{
		// The counter outlives each test, so it goes back to zero before the timer is built.
		now = 0;
		timer = new Timer(fakeTicks);
	}
	void TearDown() override { timer->release(); }
	void stepAt(Uint32 t)
	{
		now = t;
		timer->step();
	}
};

} // anonymous namespace

TEST_F(TimerTest, NothingBeforeTheFirstStep)
{
	EXPECT_EQ(0.0f, timer->getDelta());
	EXPECT_EQ(0.0f, timer->getFPS());
}

TEST_F(TimerTest, FirstStepMeasuresFromTickZero)
{
	stepAt(1234);
	EXPECT_EQ(1234 / 1000.0f, timer->getDelta());
}

TEST_F(TimerTest, DeltaIsSinglePrecision)
{
	stepAt(100);
	stepAt(116);
	EXPECT_EQ(0.016f, timer->getDelta());
	// Widening to double shows the rounding of the float: a result kept in double would be plain
	// 0.016 and fail.
	EXPECT_EQ(0.01600000075995922, (double) timer->getDelta());
}

TEST_F(TimerTest, FirstWindowClosesAfterTickThousand)
{
	for (Uint32 t = 16; t <= 992; t += 16)
	{
		stepAt(t);
		ASSERT_EQ(0.0f, timer->getFPS()) << "at tick " << t;
	}
	// Ticks 16 to 992 make 62 steps and this one is the 63rd, so 63 is expected and not 63 / 1.008
	// = 62.5.
	stepAt(1008);
	EXPECT_EQ(63.0f, timer->getFPS());
}

TEST_F(TimerTest, WindowNeedsMoreThanOneSecond)
{
	stepAt(1001); // closes the first window: 1 step
	EXPECT_EQ(1.0f, timer->getFPS());
	stepAt(1500);
	stepAt(2001); // exactly 1000 ms after the close: still open
	EXPECT_EQ(1.0f, timer->getFPS());
	stepAt(2002);
	EXPECT_EQ(3.0f, timer->getFPS()); // counts the closing step, divides by 1.0
}

TEST_F(TimerTest, DeltaSurvivesTheTickCounterWrapping)
{
	// From here it is 16 ms to the wrap and 16 more to 0x10, which unsigned 32-bit subtraction
	// gives as 32.
	stepAt(0xFFFFFFF0u);
	stepAt(0x10u);
	EXPECT_EQ(0.032f, timer->getDelta());
}

TEST_F(TimerTest, TimeIsSecondsOnTheTickCounterInSinglePrecision)
{
	now = 2500;
	EXPECT_EQ(2.5f, timer->getTime());
	now = (1u << 24) + 1; // past 2^24 ms single milliseconds are lost
	EXPECT_EQ((float) (1u << 24) / 1000.0f, timer->getTime());
}

TEST(TimerMicroTime, SecondsOfTheDay)
{
	EXPECT_EQ(0.5f, Timer::microTimeOf(86400L * 20000, 500000));
	// The nearest float to 86399.999999 is 86400, so the result can reach a full day.
	EXPECT_EQ(86400.0f, Timer::microTimeOf(86400L * 3 + 86399, 999999));
	EXPECT_EQ(70000.0f, Timer::microTimeOf(70000, 3000)); // resolution 1/128 s up there
	EXPECT_EQ(70000.0078125f, Timer::microTimeOf(70000, 7000));
}
