/*
 * Runs Lua code on an SDL thread in a Lua state of its own and lets other threads stop it or await
 * its end. start takes a reference, counts a run and launches threadBody, which opens the state,
 * runs the code, sends a failure under "error", counts the run as ended and gives the reference
 * back. kill and wait go through endRun, which notes the run number, waits in awaitEnd and then
 * joins. The run counts share the mailbox's mutex and condition, so a wait must recheck what it
 * waits for after every wake-up.
 */
#include "Thread.h"
#include "ExitHandler.h"
#include "KillHook.h"
#include "RunningBodies.h"

#include "boot/openers.h"
#include "core/Exception.h"
#include "core/runtime.h"

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <vector>

namespace vemo
{
namespace thread
{
namespace sdl
{

namespace
{

// Builds the body's Lua state like the main one, plus the thread module.
int openBodyState(lua_State *L)
{
	ThreadData *d = (ThreadData *) lua_touserdata(L, 1);
	// Drops the userdata argument, so that the name pushed below lands at index 1, the slot
	// luax_convobj is given.
	lua_settop(L, 0);
	luaL_openlibs(L);

	luax_preload(L, luaopen_vemo, "vemo");
	lua_pushcfunction(L, luaopen_vemo);
	lua_call(L, 0, 0);
	lua_pushcfunction(L, luaopen_vemo_thread);
	lua_call(L, 0, 0);

	lua_pushlstring(L, d->getName().data(), d->getName().size());
	luax_convobj(L, 1, "thread", "getThread");
	luax_insistglobal(L, "vemo");
	lua_pushvalue(L, 1);
	lua_setfield(L, -2, "_curthread");
	lua_settop(L, 0);
	return 0;
}

} // anonymous namespace

// --- ThreadData ---------------------------------------------------------------------

ThreadData::ThreadData(const std::string &name, const char *code)
	: name(name)
	, code(nullptr)
	, killed(false)
{
	if (code != nullptr)
	{
		size_t len = strlen(code);
		this->code = new char[len + 1];
		memcpy(this->code, code, len + 1);
	}
}

ThreadData::~ThreadData()
{
	delete[] code;
}

// --- Thread -------------------------------------------------------------------------

Thread::Thread(ThreadModule *module, const std::string &name)
	: module(module)
	, name(name)
	, runnable(false)
{
	init(nullptr, 0);
}

Thread::Thread(ThreadModule *module, const std::string &name, Data *code)
	: module(module)
	, name(name)
	, runnable(true)
{
	init(code->getData(), code->getSize());
}

void Thread::init(const void *bytes, int size)
{
	std::unique_ptr<char[]> text;
	if (runnable)
	{
		// A size of zero or less gives a one-byte buffer holding just the terminator, which loads
		// as an empty chunk.
		size = size > 0 ? size : 0;
		text.reset(new char[size + 1]);
		if (size > 0)
			memcpy(text.get(), bytes, size);
		text[size] = '\0';
	}
	std::unique_ptr<ThreadData> record(new ThreadData(name, text.get()));

	mutex = SDL_CreateMutex();
	cond = SDL_CreateCond();
	if (mutex == nullptr || cond == nullptr)
	{
		if (mutex != nullptr)
			SDL_DestroyMutex(mutex);
		if (cond != nullptr)
			SDL_DestroyCond(cond);
		throw Exception("Could not create thread %s.", name.c_str());
	}

	// Ownership moves to the raw members only after the last throw above: a constructor that
	// throws never runs ~Thread, so until then the smart pointers do the freeing.
	code = text.release();
	data = record.release();
	module->retain();
}

Thread::~Thread()
{
	module->unregister(name);
	if (handle != nullptr)
	{
		if (SDL_ThreadID() == SDL_GetThreadID(handle))
		{
			std::lock_guard<std::mutex> lock(bodies().lock);
			bodies().unjoined.push_back(handle);
		}
		else
			SDL_WaitThread(handle, nullptr);
	}
	delete data;
	delete[] code;
	SDL_DestroyCond(cond);
	SDL_DestroyMutex(mutex);
	module->release();
}

const std::string &Thread::getName() const
{
	return name;
}

bool Thread::isCurrent() const
{
	ThreadData *body = currentBody();
	return body != nullptr && body == data;
}

void Thread::start()
{
	if (!runnable || isCurrent())
		return;
	std::lock_guard<std::mutex> lock(control);
	// The handle stays set after a run ends by itself, so a second start does nothing until wait
	// or kill has joined the first run.
	if (handle != nullptr)
		return;
	joinUnjoined();
	installExitHandler();
	// Cleared under control, the lock endRun marks a run under, so a kill aimed at the new run
	// cannot be wiped out here.
	data->killed = false;
	// The body keeps the object (and with it the shared record) alive until it ends.
	retain();
	// Both counts go up before the SDL thread exists, because a short body may finish and count
	// itself out before SDL_CreateThread returns.
	bodies().running++;
	{
		MutexHold hold(mutex);
		started++;
	}
	handle = SDL_CreateThread(threadBody, this);
	if (handle == nullptr)
	{
		{
			MutexHold hold(mutex);
			started--;
		}
		bodies().running--;
		release(); // never the last reference: the caller holds one
		throw Exception("Could not start thread %s.", name.c_str());
	}
}

void Thread::wakeBody()
{
	std::lock_guard<std::mutex> lock(data->waitLock);
	if (data->waitingOn != nullptr)
	{
		Thread *t = data->waitingOn;
		// The waiter holds this mutex from its isKilled check until SDL_CondWait gives it up, so
		// the broadcast cannot fall between the two and be lost.
		MutexHold hold(t->mutex);
		SDL_CondBroadcast(t->cond);
	}
}

Thread::BodyWait::BodyWait(Thread *on)
	: self(currentBody())
{
	if (self != nullptr)
	{
		std::lock_guard<std::mutex> lock(self->waitLock);
		self->waitingOn = on;
	}
}

Thread::BodyWait::~BodyWait()
{
	if (self != nullptr)
	{
		std::lock_guard<std::mutex> lock(self->waitLock);
		self->waitingOn = nullptr;
	}
}

bool Thread::BodyWait::isKilled() const
{
	return self != nullptr && self->killed.load();
}

bool Thread::awaitEnd(unsigned long long run)
{
	// A body that waits here must be found by a kill of it.
	BodyWait waiting(this);
	// Declared after waiting and so unlocked before it is destroyed: ~BodyWait takes waitLock,
	// which must not be taken with this mutex held.
	MutexHold hold(mutex);
	bool done;
	// Compares counts because the thread may have been restarted: a caller waiting for run 1 that
	// wakes late and finds ended at 2 still returns.
	while (!(done = ended >= run))
	{
		if (waiting.isKilled())
			break;
		SDL_CondWait(cond, mutex);
	}
	return done;
}

void Thread::join()
{
	std::lock_guard<std::mutex> lock(control);
	if (handle == nullptr)
		return;
	{
		MutexHold hold(mutex);
		// With started at 2 and ended at 1, another caller has already joined the old run and
		// started a new one, and joining here would block on that.
		if (ended != started)
			return;
	}
	// The body is past its code and only returning.
	SDL_WaitThread(handle, nullptr);
	handle = nullptr;
}

void Thread::endRun(bool killing)
{
	unsigned long long run;
	{
		std::lock_guard<std::mutex> lock(control);
		if (handle == nullptr)
			return;
		MutexHold hold(mutex);
		run = started;
		// Under the control lock, so that it is the held run that is marked.
		if (killing)
			data->killed = true;
	}
	// The flag is set before the wake-up, so a woken wait finds it and gives up.
	if (killing)
		wakeBody();
	if (awaitEnd(run))
		join();
}

void Thread::kill()
{
	if (!runnable)
		return;
	// Waiting for its own end would block the body forever; the count hook acts on the flag
	// instead.
	if (isCurrent())
	{
		data->killed = true;
		return;
	}
	endRun(true);
}

void Thread::wait()
{
	if (isCurrent())
		return;
	endRun(false);
}

void Thread::lock()
{
	SDL_mutexP(mutex);
}

void Thread::unlock()
{
	SDL_mutexV(mutex);
}

// --- the body -----------------------------------------------------------------------

int threadBody(void *arg)
{
	Thread *t = (Thread *) arg;
	ThreadData *d = t->data;
	setCurrentBody(d);

	lua_State *L = luaL_newstate();
	d->state = L;
	if (L != nullptr)
	{
		// Installed before the libraries open, so a kill can also cut the setup short.
		lua_sethook(L, killHook, LUA_MASKCOUNT, INSTRUCTIONS_PER_KILL_CHECK);
		// The protected call turns an error during setup into a status, handled below like a
		// failure of the code itself.
		int status = lua_cpcall(L, openBodyState, d);
		if (status == 0 && !d->isKilled())
		{
			status = luaL_loadstring(L, d->getCode());
			if (status == 0)
				status = lua_pcall(L, 0, LUA_MULTRET, 0);
		}

		// A killed body ends with an error of its own making, which is no failure.
		if (status != 0 && !d->isKilled())
		{
			char text[64];
			const char *msg = lua_tostring(L, -1);
			// lua_tostring gives null for an error value such as a table, which is then reported
			// as "(error object is a table value)".
			if (msg == nullptr)
			{
				snprintf(text, sizeof(text), "(error object is a %s value)", luaL_typename(L, -1));
				msg = text;
			}
			try
			{
				// The variant copies the message, which belongs to the Lua state closed below.
				ThreadVariant *v = new ThreadVariant(msg);
				t->send("error", v);
				releaseVariant(v);
			}
			catch (const std::exception &)
			{
				// Out of memory: the failure goes unrecorded rather than ending the process.
			}
		}
		lua_close(L);
	}

	d->state = nullptr;
	setCurrentBody(nullptr);
	{
		// Counted only after lua_close, so whoever waits for the run finds its Lua state gone.
		// This must also come before the release, which may destroy t along with its mutex and
		// condition.
		MutexHold hold(t->mutex);
		t->ended++;
	}
	SDL_CondBroadcast(t->cond);
	{
		GcLock gc;
		t->release();
	}
	// Comes last, so that onExit still counts this body as running while the release above may be
	// destroying the thread object.
	bodies().running--;
	return 0;
}

} // sdl
} // thread
} // vemo
