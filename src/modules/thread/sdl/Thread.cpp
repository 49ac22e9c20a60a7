#include "Thread.h"

#include "boot/openers.h"
#include "core/Exception.h"
#include "core/runtime.h"
#include "filesystem/physfs/PendingWrites.h"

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

// The shared record of the body running on this OS thread; null on every other thread.
thread_local ThreadData *current = nullptr;

// How many Lua instructions a body runs between two looks at its kill flag.
const int HOOK_COUNT = 1000;

const char KILLED[] = "Thread killed.";

// Bodies still running, and the OS threads that nobody is left to join: an object whose
// last reference goes on its own body cannot join itself, so its handle waits here.
// Never destroyed: bodies may still run while the process's static objects go away.
struct Bodies
{
	std::atomic<int> running{0};
	std::mutex lock;
	std::vector<SDL_Thread *> unjoined;
};

Bodies &bodies()
{
	static Bodies *b = new Bodies();
	return *b;
}

void reap()
{
	std::vector<SDL_Thread *> list;
	{
		std::lock_guard<std::mutex> lock(bodies().lock);
		list.swap(bodies().unjoined);
	}
	for (SDL_Thread *h : list)
		SDL_WaitThread(h, nullptr);
}

// The process may end while bodies still run Lua code on module instances and static
// objects that the normal exit would destroy under them: save the files still open for
// writing (the filesystem's own exit hook may come after this one), flush what was
// printed and leave at once in that case.
void onexit(int status, void *)
{
	// Those are past their code and only returning: joining them is quick.
	reap();
	if (bodies().running.load() > 0)
	{
		filesystem::physfs::finishWritesAtExit();
		fflush(nullptr);
		_exit(status);
	}
}

void installexithandler()
{
	static std::once_flag once;
	std::call_once(once, [] { on_exit(onexit, nullptr); });
}

// Ends the Lua code of a killed body. From then on every instruction fails, so code
// that catches the error with pcall cannot go on either.
void killhook(lua_State *L, lua_Debug *);

void endkilled(lua_State *L)
{
	// L may be a coroutine: its resumer must not run on either.
	lua_sethook(L, killhook, LUA_MASKCOUNT, 1);
	if (current->state != nullptr && current->state != L)
		lua_sethook(current->state, killhook, LUA_MASKCOUNT, 1);
	lua_pushstring(L, KILLED);
	lua_error(L);
}

void killhook(lua_State *L, lua_Debug *)
{
	if (current != nullptr && current->isKilled())
		endkilled(L);
}

// Holds an SDL mutex for a scope.
struct Hold
{
	SDL_mutex *m;
	explicit Hold(SDL_mutex *m) : m(m) { SDL_mutexP(m); }
	~Hold() { SDL_mutexV(m); }
};

// Builds the body's Lua state like the main one, plus the thread module.
int setup(lua_State *L)
{
	ThreadData *d = (ThreadData *) lua_touserdata(L, 1);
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

GCLock::GCLock()
{
	luax_gclock();
}

GCLock::~GCLock()
{
	luax_gcunlock();
}

void releasevariant(ThreadVariant *v)
{
	if (v != nullptr)
	{
		GCLock gc;
		v->release();
	}
}

void luax_endifkilled(lua_State *L)
{
	if (current != nullptr && current->isKilled())
		endkilled(L);
}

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
	// A thread object dies under the garbage-collection lock, so its values are released
	// as a collection would release them.
	for (auto &v : mailbox)
		v.second->release();
	delete[] code;
}

ThreadVariant *ThreadData::getValue(const std::string &name) const
{
	auto it = mailbox.find(name);
	return it == mailbox.end() ? nullptr : it->second;
}

ThreadVariant *ThreadData::setValue(const std::string &name, ThreadVariant *value)
{
	ThreadVariant *old = nullptr;
	auto r = mailbox.emplace(name, value);
	if (!r.second)
	{
		old = r.first->second;
		r.first->second = value;
	}
	value->retain();
	return old;
}

ThreadVariant *ThreadData::clearValue(const std::string &name)
{
	auto it = mailbox.find(name);
	if (it == mailbox.end())
		return nullptr;
	ThreadVariant *v = it->second;
	mailbox.erase(it);
	return v;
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
	return current != nullptr && current == data;
}

void Thread::start()
{
	if (!runnable || isCurrent())
		return;
	std::lock_guard<std::mutex> lock(control);
	if (handle != nullptr)
		return;
	reap();
	installexithandler();
	data->killed = false;
	// The body keeps the object (and with it the shared record) alive until it ends.
	retain();
	bodies().running++;
	{
		Hold hold(mutex);
		started++;
	}
	handle = SDL_CreateThread(threadfunc, this);
	if (handle == nullptr)
	{
		{
			Hold hold(mutex);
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
		Hold hold(t->mutex);
		SDL_CondBroadcast(t->cond);
	}
}

bool Thread::awaitEnd(unsigned long long run)
{
	// A body that waits here must be found by a kill of it.
	ThreadData *self = current;
	if (self != nullptr)
	{
		std::lock_guard<std::mutex> lock(self->waitLock);
		self->waitingOn = this;
	}

	bool done;
	{
		Hold hold(mutex);
		while (!(done = ended >= run))
		{
			if (self != nullptr && self->killed.load())
				break;
			SDL_CondWait(cond, mutex);
		}
	}

	if (self != nullptr)
	{
		std::lock_guard<std::mutex> lock(self->waitLock);
		self->waitingOn = nullptr;
	}
	return done;
}

void Thread::join()
{
	std::lock_guard<std::mutex> lock(control);
	if (handle == nullptr)
		return;
	{
		Hold hold(mutex);
		if (ended != started)
			return;
	}
	// The body is past its code and only returning.
	SDL_WaitThread(handle, nullptr);
	handle = nullptr;
}

void Thread::kill()
{
	if (!runnable)
		return;
	if (isCurrent())
	{
		data->killed = true;
		return;
	}
	unsigned long long run;
	{
		std::lock_guard<std::mutex> lock(control);
		if (handle == nullptr)
			return;
		Hold hold(mutex);
		run = started;
		// Under the control lock, so that it is the held run that is marked.
		data->killed = true;
	}
	wakeBody();
	if (awaitEnd(run))
		join();
}

void Thread::wait()
{
	if (isCurrent())
		return;
	unsigned long long run;
	{
		std::lock_guard<std::mutex> lock(control);
		if (handle == nullptr)
			return;
		Hold hold(mutex);
		run = started;
	}
	if (awaitEnd(run))
		join();
}

void Thread::lock()
{
	SDL_mutexP(mutex);
}

void Thread::unlock()
{
	SDL_mutexV(mutex);
}

void Thread::send(const std::string &name, ThreadVariant *value)
{
	ThreadVariant *old;
	{
		Hold hold(mutex);
		old = data->setValue(name, value);
	}
	SDL_CondBroadcast(cond);
	// Released outside the mailbox lock: the value may hold the last reference to an
	// object whose destruction takes other locks.
	releasevariant(old);
}

ThreadVariant *Thread::receive(const std::string &name, bool remove)
{
	Hold hold(mutex);
	if (remove)
		return data->clearValue(name);
	ThreadVariant *v = data->getValue(name);
	if (v != nullptr)
		v->retain();
	return v;
}

ThreadVariant *Thread::demand(const std::string &name)
{
	// A body that waits here must be found by a kill of it, whoever's mailbox this is.
	ThreadData *self = current;
	if (self != nullptr)
	{
		std::lock_guard<std::mutex> lock(self->waitLock);
		self->waitingOn = this;
	}

	ThreadVariant *v = nullptr;
	{
		Hold hold(mutex);
		while ((v = data->clearValue(name)) == nullptr)
		{
			if (data->getValue("error") != nullptr)
				break;
			if (self != nullptr && self->killed.load())
				break;
			SDL_CondWait(cond, mutex);
		}
	}

	if (self != nullptr)
	{
		std::lock_guard<std::mutex> lock(self->waitLock);
		self->waitingOn = nullptr;
	}
	return v;
}

void Thread::clear(const std::string &name)
{
	ThreadVariant *old;
	{
		Hold hold(mutex);
		old = data->clearValue(name);
	}
	releasevariant(old);
}

// --- the body -----------------------------------------------------------------------

int threadfunc(void *arg)
{
	Thread *t = (Thread *) arg;
	ThreadData *d = t->data;
	current = d;

	lua_State *L = luaL_newstate();
	d->state = L;
	if (L != nullptr)
	{
		lua_sethook(L, killhook, LUA_MASKCOUNT, HOOK_COUNT);
		int status = lua_cpcall(L, setup, d);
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
			if (msg == nullptr)
			{
				snprintf(text, sizeof(text), "(error object is a %s value)", luaL_typename(L, -1));
				msg = text;
			}
			try
			{
				ThreadVariant *v = new ThreadVariant(msg);
				t->send("error", v);
				releasevariant(v);
			}
			catch (const std::exception &)
			{
				// Out of memory: the failure goes unrecorded rather than ending the process.
			}
		}
		lua_close(L);
	}

	d->state = nullptr;
	current = nullptr;
	{
		Hold hold(t->mutex);
		t->ended++;
	}
	SDL_CondBroadcast(t->cond);
	{
		GCLock gc;
		t->release();
	}
	bodies().running--;
	return 0;
}

} // sdl
} // thread
} // vemo
