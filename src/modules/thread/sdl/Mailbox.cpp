#include "Mailbox.h"
#include "Thread.h"

namespace vemo
{
namespace thread
{
namespace sdl
{

Mailbox::~Mailbox()
{
	// A thread object dies under the garbage-collection lock, so its values are released
	// as a collection would release them.
	for (auto &v : values)
		v.second->release();
}

ThreadVariant *Mailbox::getValue(const std::string &name) const
{
	auto it = values.find(name);
	return it == values.end() ? nullptr : it->second;
}

ThreadVariant *Mailbox::setValue(const std::string &name, ThreadVariant *value)
{
	ThreadVariant *old = nullptr;
	auto r = values.emplace(name, value);
	if (!r.second)
	{
		old = r.first->second;
		r.first->second = value;
	}
	value->retain();
	return old;
}

ThreadVariant *Mailbox::clearValue(const std::string &name)
{
	auto it = values.find(name);
	if (it == values.end())
		return nullptr;
	ThreadVariant *v = it->second;
	values.erase(it);
	return v;
}

void Thread::send(const std::string &name, ThreadVariant *value)
{
	ThreadVariant *old;
	{
		MutexHold hold(mutex);
		old = data->setValue(name, value);
	}
	SDL_CondBroadcast(cond);
	// Released outside the mailbox lock: the value may hold the last reference to an
	// object whose destruction takes other locks.
	releaseVariant(old);
}

ThreadVariant *Thread::receive(const std::string &name, bool remove)
{
	MutexHold hold(mutex);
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
	BodyWait waiting(this);
	MutexHold hold(mutex);
	ThreadVariant *v = nullptr;
	while ((v = data->clearValue(name)) == nullptr)
	{
		if (data->getValue("error") != nullptr)
			break;
		if (waiting.isKilled())
			break;
		SDL_CondWait(cond, mutex);
	}
	return v;
}

void Thread::clear(const std::string &name)
{
	ThreadVariant *old;
	{
		MutexHold hold(mutex);
		old = data->clearValue(name);
	}
	releaseVariant(old);
}

} // sdl
} // thread
} // vemo
