#ifndef VEMO_THREAD_SDL_THREADMODULE_H
#define VEMO_THREAD_SDL_THREADMODULE_H

#include "Thread.h"
#include "thread/ThreadModule.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace vemo
{
namespace thread
{
namespace sdl
{

// Lock order: the garbage-collection lock, then the registry lock, which is a leaf: no
// other lock is taken while it is held. A thread object only ever dies under the
// garbage-collection lock (proxies' collections, released message values, the body's
// own reference), so a look-up made under both locks never finds a dying object.
class ThreadModule : public thread::ThreadModule
{
public:
	// Registers "main", whose reference is never given back.
	ThreadModule();
	virtual ~ThreadModule();

	const char *getName() const override;

	// A new idle thread with its one reference, or null when the name is taken.
	Thread *newThread(const std::string &name, Data *code);
	// The registered thread with a reference taken for the caller, or null.
	Thread *retainThread(const std::string &name);
	// Every registered thread in name order, each with a reference for the caller.
	std::vector<Thread *> retainThreads();
	int getThreadCount();

	void unregister(const std::string &name) override;

private:
	std::map<std::string, Thread *> threads;
	std::mutex registryLock;
};

// The process-wide instance, made by the opener.
extern ThreadModule *instance;

} // sdl
} // thread
} // vemo

#endif
