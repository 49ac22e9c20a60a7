/*
 * Keeps the frame clock on a millisecond tick counter. Calling step() once a frame works out the
 * delta and, at intervals, the frame rate. getDelta and getFPS only read back what the last steps
 * stored, 0 before the first one, while getTime and getMicroTime read a clock at each call.
 */
#include "Timer.h"

#include "core/Exception.h"
#include "core/runtime.h"

#include <sys/time.h>

namespace vemo
{
namespace timer
{
namespace sdl
{

Timer *instance = nullptr;

Timer::Timer(TickSource ticks)
	: ticks(ticks)
	, start(0)
	, currTime(0)
	, prevTime(0)
	, prevFpsUpdate(0)
	, fps(0.0f)
	, fpsUpdateFrequency(1.0f)
	, frames(0)
	, dt(0.0f)
{
	if (SDL_InitSubSystem(SDL_INIT_TIMER) < 0)
		throw Exception("%s", SDL_GetError());
}

Timer::~Timer()
{
	luax_forgetinstance(instance, this);
	SDL_QuitSubSystem(SDL_INIT_TIMER);
}

void Timer::step()
{
	std::lock_guard<std::mutex> lock(stepping);
	frames++;
	prevTime = currTime;
	currTime = ticks();

	// Unsigned differences stay right across a wrap of the 32-bit tick counter.
	dt.store((float) (Uint32) (currTime - prevTime) / 1000.0f, std::memory_order_relaxed);

	float elapsed = (float) (Uint32) (currTime - prevFpsUpdate) / 1000.0f;
	// With steps 16 ms apart, the 62nd falls at 992 ms, which is too early; the 63rd, at 1008 ms,
	// stores 63 / 1.0 = 63 and restarts the count.
	if (elapsed > fpsUpdateFrequency)
	{
		fps.store((float) frames / fpsUpdateFrequency, std::memory_order_relaxed);
		prevFpsUpdate = currTime;
		frames = 0;
	}
}

float Timer::getDelta() const
{
	return dt.load(std::memory_order_relaxed);
}

float Timer::getFPS() const
{
	return fps.load(std::memory_order_relaxed);
}

float Timer::getTime() const
{
	return (float) (Uint32) (ticks() - start) / 1000.0f;
}

float Timer::microTimeOf(long seconds, long microseconds)
{
	// Whole days go first, which keeps the float small: 86401 s and 500000 µs give 1.5.
	long s = seconds % 86400;
	return (float) s + (float) microseconds / 1000000.0f;
}

float Timer::getMicroTime() const
{
	timeval tv;
	gettimeofday(&tv, nullptr);
	return microTimeOf((long) tv.tv_sec, (long) tv.tv_usec);
}

void Timer::sleep(int ms)
{
	if (ms > 0)
		SDL_Delay((Uint32) ms);
}

} // sdl
} // timer
} // vemo
