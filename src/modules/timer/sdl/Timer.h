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
	typedef Uint32 (*TickSource)();

	// The tick source is SDL's millisecond counter; tests hand in one they drive.
	explicit Timer(TickSource ticks = SDL_GetTicks);
	virtual ~Timer();

	const char *getName() const override { return "vemo.timer.sdl"; }

	void step();
	float getDelta() const;
	float getFPS() const;
	float getTime() const;
	float getMicroTime() const;
	void sleep(int ms);

	// Seconds of the day (UTC) with their fraction, from a wall-clock reading.
	static float microTimeOf(long seconds, long microseconds);

private:
	TickSource ticks;
	// Every Lua state shares the clock: a thread may read the frame's numbers (or even
	// step) while the main loop steps, so steps are serialised and the numbers they hand
	// out are atomic.
	std::mutex stepping;
	Uint32 start;
	Uint32 currTime;
	Uint32 prevTime;
	Uint32 prevFpsUpdate;
	std::atomic<float> fps;
	float fpsUpdateFrequency;
	int frames;
	std::atomic<float> dt;
};

// The single instance, set by the module opener.
extern Timer *instance;

} // sdl
} // timer
} // vemo

#endif
