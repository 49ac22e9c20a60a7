// Messages through SDL's own queue, which runs once SDL's video subsystem is up.
#include "event/sdl/Event.h"

#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

using vemo::event::Event;
using Message = Event::Message;
using SdlEvent = vemo::event::sdl::Event;

namespace
{

// Each test starts and stops SDL's video, and with it the queue. The ev member is constructed
// before SetUp runs, while video is still down.
class event_queue : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// Must come before the init, where SDL picks its video driver. The dummy driver needs no
		// display; the 1 overrides a value already in the environment.
		setenv("SDL_VIDEODRIVER", "dummy", 1);
		ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
	}
	void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

	SdlEvent ev;
};

Message keyMessage(Event::Type type, int key, int unicode)
{
	Message m;
	memset(&m, 0, sizeof(m));
	m.type = type;
	m.keyboard.key = (Event::Key) key;
	m.keyboard.unicode = (uint16_t) unicode;
	return m;
}

// Queues an SDL event directly, past ev.push. A failed assertion here only returns from this
// helper; the calling test runs on.
void pushRaw(SDL_Event e)
{
	ASSERT_EQ(SDL_PushEvent(&e), 0);
}

} // namespace

TEST_F(event_queue, EmptyQueuePollsNothing)
{
	Message m;
	EXPECT_FALSE(ev.poll(m));
	ev.pump();
	EXPECT_FALSE(ev.poll(m));
}

TEST_F(event_queue, EveryKeyRoundTrips)
{
	// Press and release are both queued before the first poll, so their order is checked too. The
	// unicode value is offset by 32 (key 1 carries 33, key 135 carries 167), so a mix-up with the
	// key shows.
	for (int k = 1; k <= 135; k++)
	{
		ASSERT_TRUE(ev.push(keyMessage(Event::TYPE_KEY_PRESSED, k, k + 32)));
		ASSERT_TRUE(ev.push(keyMessage(Event::TYPE_KEY_RELEASED, k, 0)));
		Message m;
		ASSERT_TRUE(ev.poll(m));
		EXPECT_EQ(m.type, Event::TYPE_KEY_PRESSED);
		EXPECT_EQ((int) m.keyboard.key, k);
		EXPECT_EQ(m.keyboard.unicode, k + 32);
		ASSERT_TRUE(ev.poll(m));
		EXPECT_EQ(m.type, Event::TYPE_KEY_RELEASED);
		EXPECT_EQ((int) m.keyboard.key, k);
	}
	Message m;
	EXPECT_FALSE(ev.poll(m));
}

TEST_F(event_queue, PollSkipsEventsOfNoInterest)
{
	SDL_Event motion;
	memset(&motion, 0, sizeof(motion));
	motion.type = SDL_MOUSEMOTION;
	pushRaw(motion);
	SDL_Event world;
	memset(&world, 0, sizeof(world));
	world.type = SDL_KEYDOWN;
	world.key.keysym.sym = SDLK_WORLD_0;
	pushRaw(world);
	ASSERT_TRUE(ev.push(keyMessage(Event::TYPE_KEY_PRESSED, 45, 97)));

	Message m;
	// One poll passes over the motion and the SDLK_WORLD_0 press and returns key 45, the third
	// event; the next finds the queue empty.
	ASSERT_TRUE(ev.poll(m));
	EXPECT_EQ(m.type, Event::TYPE_KEY_PRESSED);
	EXPECT_EQ((int) m.keyboard.key, 45);
	EXPECT_FALSE(ev.poll(m));
}

TEST_F(event_queue, WaitConsumesOneEventEvenWhenItIsOfNoInterest)
{
	SDL_Event motion;
	memset(&motion, 0, sizeof(motion));
	motion.type = SDL_MOUSEMOTION;
	pushRaw(motion);
	Message q;
	q.type = Event::TYPE_QUIT;
	ASSERT_TRUE(ev.push(q));

	Message m;
	// Unlike poll, wait does not go on to the next event, so false does not mean an empty queue:
	// the quit is still there.
	EXPECT_FALSE(ev.wait(m)) << "the motion is taken and gives nothing";
	ASSERT_TRUE(ev.wait(m));
	EXPECT_EQ(m.type, Event::TYPE_QUIT);
}

TEST_F(event_queue, FocusJoystickAndQuitComeBackAsPushed)
{
	Message f;
	f.type = Event::TYPE_FOCUS;
	f.focus = true;
	Message j;
	j.type = Event::TYPE_JOYSTICK_PRESSED;
	j.joystick.index = 300;
	j.joystick.button = 2;
	Message q;
	q.type = Event::TYPE_QUIT;
	ASSERT_TRUE(ev.push(f));
	ASSERT_TRUE(ev.push(j));
	ASSERT_TRUE(ev.push(q));

	Message m;
	ASSERT_TRUE(ev.poll(m));
	EXPECT_EQ(m.type, Event::TYPE_FOCUS);
	EXPECT_TRUE(m.focus);
	ASSERT_TRUE(ev.poll(m));
	EXPECT_EQ(m.type, Event::TYPE_JOYSTICK_PRESSED);
	// SDL's joystick event holds the index in 8 bits, so 300 comes back as 300 - 256 = 44.
	EXPECT_EQ(m.joystick.index, 44u);
	EXPECT_EQ(m.joystick.button, 2u);
	ASSERT_TRUE(ev.poll(m));
	EXPECT_EQ(m.type, Event::TYPE_QUIT);
	EXPECT_FALSE(ev.poll(m));
}

TEST_F(event_queue, FullQueueRefusesThePush)
{
	Message q;
	q.type = Event::TYPE_QUIT;
	int pushed = 0;
	while (pushed < 1000 && ev.push(q))
		pushed++;
	EXPECT_GT(pushed, 0);
	EXPECT_LT(pushed, 1000) << "SDL's queue is bounded; a refused push must answer false";
	Message m;
	int polled = 0;
	while (ev.poll(m))
		polled++;
	EXPECT_EQ(polled, pushed);
}

TEST_F(event_queue, TerminationSignalBecomesQuit)
{
	// SDL's handler, installed with video, turns SIGTERM into a quit event; without it the signal
	// would end the test process.
	raise(SIGTERM);
	Message m;
	ASSERT_TRUE(ev.poll(m));
	EXPECT_EQ(m.type, Event::TYPE_QUIT);
}

TEST(event_queue_down, NothingIsQueuedWithoutVideo)
{
	// Without video SDL's queue is closed: a push must not claim success.
	if (SDL_WasInit(SDL_INIT_VIDEO))
		GTEST_SKIP() << "video is up in this process";
	SdlEvent ev;
	Message q;
	q.type = Event::TYPE_QUIT;
	EXPECT_FALSE(ev.push(q));
	Message m;
	EXPECT_FALSE(ev.poll(m));
	EXPECT_FALSE(ev.wait(m));
}
