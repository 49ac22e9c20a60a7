#ifndef VEMO_TIMER_SDL_TIMER_H
#define VEMO_TIMER_SDL_TIMER_H

#include "core/Module.h"

#include <SDL/SDL.h>

#include <atomic>
#include <mutex>

namespace vemo
{
namespace timer
{
namespace sdl
{

// The frame clock. All of its arithmetic is single precision.
class Timer : public Module
{
public:
	// A counter of milliseconds that wraps at 2^32.
	typedef Uint32 (*TickSource)();

	// The tick source is SDL's millisecond counter; tests hand in one they drive.
	explicit Timer(TickSource ticks = SDL_GetTicks);
	virtual ~Timer();

	const char *getName() const override { return "vemo.timer.sdl"; }

	// Ends a frame: takes the delta and, once more than a second has passed, the frame rate.
	void step();
	float getDelta() const;     ///< seconds between the last two steps
	float getFPS() const;       ///< frames per second, taken about once a second
	float getTime() const;      ///< seconds on the tick source since start
	float getMicroTime() const; ///< seconds of the day (UTC), to the microsecond
	void sleep(int ms);         ///< milliseconds; none at all for 0 or less

	// Seconds of the day (UTC) with their fraction, from a wall-clock reading in seconds
	// and microseconds.
	static float microTimeOf(long seconds, long microseconds);

private:
	TickSource ticks;
	// Every Lua state shares the clock: a thread may read the frame's numbers (or even
	// step) while the main loop steps, so steps are serialised and the numbers they hand
	// out are atomic.
	std::mutex stepping;
	Uint32 start;              ///< milliseconds, the tick getTime counts from (0)
	Uint32 currTime;           ///< milliseconds, the tick of the last step
	Uint32 prevTime;           ///< milliseconds, the tick of the step before
	Uint32 prevFpsUpdate;      ///< milliseconds, the tick the frame rate was last taken
	std::atomic<float> fps;    ///< frames per second
	float fpsUpdateFrequency;  ///< seconds between two readings of the frame rate
	int frames;                ///< steps since the frame rate was last taken
	std::atomic<float> dt;     ///< seconds
};

// The single instance, set by the module opener.
extern Timer *instance;

} // sdl
} // timer
} // vemo

#endif
