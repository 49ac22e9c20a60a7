#ifndef VEMO_THREAD_SDL_THREAD_H
#define VEMO_THREAD_SDL_THREAD_H

#include "Mailbox.h"
#include "ThreadVariant.h"
#include "thread/ThreadModule.h"

#include "core/Data.h"
#include "core/Object.h"

#include <SDL/SDL_mutex.h>
#include <SDL/SDL_thread.h>

extern "C" {
#include <lua.h>
}

#include <atomic>
#include <mutex>
#include <string>

namespace vemo
{
namespace thread
{
namespace sdl
{

class Thread;

// What a thread's body shares with the thread object: its name, its code, its mailbox,
// and what it takes to stop the body from outside.
class ThreadData : public Mailbox
{
public:
	ThreadData(const std::string &name, const char *code);
	~ThreadData();

	const std::string &getName() const { return name; }
	const char *getCode() const { return code; }
	bool isKilled() const { return killed.load(); }

	// The running body's Lua state; used by the body alone.
	lua_State *state = nullptr;

private:
	friend class Thread;

	std::string name;
	char *code;

	// Set by kill: the body's count hook then ends its Lua code, and its waits give up.
	std::atomic<bool> killed;
	// The thread whose condition the body waits on inside demand, wait or kill, guarded
	// by waitLock.
	std::mutex waitLock;
	Thread *waitingOn = nullptr;
};

// Holds an SDL mutex for a scope.
struct MutexHold
{
	SDL_mutex *m;
	explicit MutexHold(SDL_mutex *m) : m(m) { SDL_mutexP(m); }
	~MutexHold() { SDL_mutexV(m); }
};

// Locks, always taken in this order and never the other way round:
// - control (one per thread object) guards the SDL thread handle; start, wait and kill
//   hold it only briefly: they wait for a body to end on its condition, without it, and
//   join only a body that has ended. A body blocked in such a wait can still be killed,
//   and two bodies that kill or wait for each other cannot hang.
// - a body's waitLock guards which condition it waits on; kill takes it, then that
//   thread's mutex, to wake the wait.
// - the garbage-collection lock, held whenever a thread object or a message value may be
//   destroyed; the registry lock of the module is taken under it and is a leaf.
// - the mailbox mutex (one per thread object) guards the mailbox and the run counts and
//   nothing else: values that a send or clear displaces are released after it is
//   dropped, never under it.
class Thread : public Object
{
public:
	// "main": no code, never runnable.
	Thread(ThreadModule *module, const std::string &name);
	Thread(ThreadModule *module, const std::string &name, Data *code);
	virtual ~Thread();

	const std::string &getName() const;

	void start();
	// Stops the body at its next Lua instruction (or when a wait of it gives up) and
	// joins it. Called by the thread on itself, it only marks the body to stop; a caller
	// that is killed meanwhile returns without joining.
	void kill();
	void wait();

	// The mailbox mutex, for a caller that needs several operations to see it unchanged.
	void lock();
	void unlock();

	// Mailbox.cpp: the values sent to this thread, under its mutex; a send wakes every
	// wait on the thread's condition.
	void send(const std::string &name, ThreadVariant *value);
	// The value under name with a reference for the caller, or null; with remove it is
	// taken out of the mailbox in the same hold of the lock.
	ThreadVariant *receive(const std::string &name, bool remove);
	// Waits for a value under name and takes it out; null once the thread has stored an
	// "error" (or the caller is being killed).
	ThreadVariant *demand(const std::string &name);
	void clear(const std::string &name);

	// True when the calling OS thread is this thread's running body.
	bool isCurrent() const;

private:
	friend int threadBody(void *);

	// Copies size bytes of code (a runnable thread's) and makes the mutex and condition.
	void init(const void *code, int size);
	// Wakes the wait the body is blocked in, if any.
	void wakeBody();
	// While it lives, a kill of the calling body (when the caller is one) wakes it from a
	// wait on the given thread's condition.
	struct BodyWait
	{
		explicit BodyWait(Thread *on);
		~BodyWait();
		BodyWait(const BodyWait &) = delete;
		BodyWait &operator=(const BodyWait &) = delete;
		// The calling body is being killed: its wait gives up.
		bool isKilled() const;
		ThreadData *self;
	};

	// Waits for the held run of the body to end and joins it; killing marks that run
	// killed first and wakes the wait its body is blocked in.
	void endRun(bool killing);
	// Waits until the given run of the body has ended; false when the caller, a body
	// itself, is killed meanwhile.
	bool awaitEnd(unsigned long long run);
	// Joins the held SDL thread once its run has ended (a later run is left alone).
	void join();

	SDL_Thread *handle = nullptr;
	ThreadModule *module;
	ThreadData *data;
	std::string name;
	char *code = nullptr;
	SDL_mutex *mutex;
	SDL_cond *cond;
	bool runnable;
	// Runs started and runs ended, guarded by mutex: a run ends with a broadcast.
	unsigned long long started = 0;
	unsigned long long ended = 0;

	// Guards handle: start, wait and kill may come from several Lua states at once.
	std::mutex control;
};

// The body of every started thread.
int threadBody(void *thread);

} // sdl
} // thread
} // vemo

#endif
