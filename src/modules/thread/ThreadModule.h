#ifndef VEMO_THREAD_THREADMODULE_H
#define VEMO_THREAD_THREADMODULE_H

#include "core/Module.h"

#include <string>

namespace vemo
{
namespace thread
{

// The thread module: the process-wide registry of named threads.
class ThreadModule : public Module
{
public:
	virtual ~ThreadModule() {}
	virtual const char *getName() const override = 0;

	// Called by a dying thread object: its name may then be used again.
	virtual void unregister(const std::string &name) = 0;
};

} // thread
} // vemo

#endif
