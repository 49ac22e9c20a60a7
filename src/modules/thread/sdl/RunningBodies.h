#ifndef VEMO_THREAD_SDL_RUNNINGBODIES_H
#define VEMO_THREAD_SDL_RUNNINGBODIES_H

#include <SDL/SDL_thread.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace vemo
{
namespace thread
{
namespace sdl
{

class ThreadData;

// The shared record of the body running on this OS thread; null on every other thread.
ThreadData *currentBody();
void setCurrentBody(ThreadData *body);

// Bodies still running, and the OS threads that nobody is left to join: an object whose
// last reference goes on its own body cannot join itself, so its handle waits here.
// Never destroyed: bodies may still run while the process's static objects go away.
struct Bodies
{
	std::atomic<int> running{0};
	std::mutex lock;
	std::vector<SDL_Thread *> unjoined;
};

Bodies &bodies();

// Joins the OS threads left unjoined; they are past their code and only returning.
void joinUnjoined();

} // sdl
} // thread
} // vemo

#endif
