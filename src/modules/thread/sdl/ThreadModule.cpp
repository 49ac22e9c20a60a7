/*
 * Maps names to thread objects without holding references for the entries: newThread hands the
 * single reference to its caller, and a dying Thread removes its own entry through unregister.
 */
#include "ThreadModule.h"

#include "core/runtime.h"

namespace vemo
{
namespace thread
{
namespace sdl
{

ThreadModule::ThreadModule()
{
	threads["main"] = new Thread(this, "main");
}

ThreadModule::~ThreadModule()
{
	// Copied out first, because kill joins a body whose final release may run ~Thread, and that
	// calls unregister, which needs registryLock.
	std::vector<Thread *> all;
	{
		std::lock_guard<std::mutex> lock(registryLock);
		for (auto &t : threads)
			all.push_back(t.second);
	}
	for (Thread *t : all)
		t->kill();
	luax_forgetinstance(instance, this);
}

const char *ThreadModule::getName() const
{
	return "vemo.thread.sdl";
}

Thread *ThreadModule::newThread(const std::string &name, Data *code)
{
	std::lock_guard<std::mutex> lock(registryLock);
	if (threads.count(name) != 0)
		return nullptr;
	// Made before the map is touched, so a constructor that throws leaves the name free.
	Thread *t = new Thread(this, name, code);
	threads[name] = t;
	return t;
}

Thread *ThreadModule::retainThread(const std::string &name)
{
	GcLock gc;
	std::lock_guard<std::mutex> lock(registryLock);
	auto it = threads.find(name);
	if (it == threads.end())
		return nullptr;
	// Retained before the locks drop, or the thread could die before the caller uses it.
	it->second->retain();
	return it->second;
}

std::vector<Thread *> ThreadModule::retainThreads()
{
	std::vector<Thread *> all;
	GcLock gc;
	std::lock_guard<std::mutex> lock(registryLock);
	all.reserve(threads.size());
	for (auto &t : threads)
	{
		t.second->retain();
		all.push_back(t.second);
	}
	return all;
}

int ThreadModule::getThreadCount()
{
	std::lock_guard<std::mutex> lock(registryLock);
	return (int) threads.size();
}

void ThreadModule::unregister(const std::string &name)
{
	std::lock_guard<std::mutex> lock(registryLock);
	threads.erase(name);
}

} // sdl
} // thread
} // vemo
