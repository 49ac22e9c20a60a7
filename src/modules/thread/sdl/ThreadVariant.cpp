/*
 * Stores one tagged value in a union: kind, set at construction, tells which member is live and
 * what the destructor must give back.
 */
#include "ThreadVariant.h"

#include "core/runtime.h"

#include <cstring>

namespace vemo
{
namespace thread
{
namespace sdl
{

ThreadVariant::ThreadVariant(bool boolean)
	: kind(BOOLEAN)
{
	data.boolean = boolean;
}

ThreadVariant::ThreadVariant(double number)
	: kind(NUMBER)
{
	data.number = number;
}

ThreadVariant::ThreadVariant(const char *text)
	: kind(STRING)
{
	size_t len = strlen(text);
	data.string = new char[len + 1];
	// Includes the terminator: "abc" takes four bytes.
	memcpy(data.string, text, len + 1);
}

ThreadVariant::ThreadVariant(void *pointer)
	: kind(LUSERDATA)
{
	data.pointer = pointer;
}

ThreadVariant::ThreadVariant(Type type, void *proxy)
	: kind(FUSERDATA)
	, udatatype(type)
{
	UserdataProxy *p = (UserdataProxy *) proxy;
	flags = p->flags;
	data.object = p->data;
	// The variant's own reference, which keeps the object alive once the sender's proxy is
	// collected.
	data.object->retain();
}

ThreadVariant::~ThreadVariant()
{
	switch (kind)
	{
	case STRING:
		delete[] data.string;
		break;
	case FUSERDATA:
		data.object->release();
		break;
	// Booleans, numbers and light userdata own nothing.
	default:
		break;
	}
}

void releaseVariant(ThreadVariant *v)
{
	if (v != nullptr)
	{
		GcLock gc;
		v->release();
	}
}

} // sdl
} // thread
} // vemo
