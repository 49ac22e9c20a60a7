#ifndef VEMO_THREAD_SDL_MAILBOX_H
#define VEMO_THREAD_SDL_MAILBOX_H

#include "ThreadVariant.h"

#include <map>
#include <string>

namespace vemo
{
namespace thread
{
namespace sdl
{

// The values sent to a thread, each under its name. None of these lock: Thread locks
// around them. The values they hand back keep the mailbox's reference, so the caller owns it.
class Mailbox
{
public:
	Mailbox() = default;
	// Releases the values left in it.
	~Mailbox();
	Mailbox(const Mailbox &) = delete;
	Mailbox &operator=(const Mailbox &) = delete;

	ThreadVariant *getValue(const std::string &name) const;
	// Stores value (taking a reference) and returns the value it displaced, if any.
	ThreadVariant *setValue(const std::string &name, ThreadVariant *value);
	// Removes the value under name and returns it.
	ThreadVariant *clearValue(const std::string &name);

private:
	std::map<std::string, ThreadVariant *> values;
};

} // sdl
} // thread
} // vemo

#endif
