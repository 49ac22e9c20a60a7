#ifndef VEMO_THREAD_SDL_THREADVARIANT_H
#define VEMO_THREAD_SDL_THREADVARIANT_H

#include "core/Object.h"
#include "core/types.h"

namespace vemo
{
namespace thread
{
namespace sdl
{

// One message value: a Lua value in a form that outlives the Lua state that sent it.
class ThreadVariant : public Object
{
public:
	enum Kind
	{
		BOOLEAN = 1,
		NUMBER,
		STRING,
		LUSERDATA,
		FUSERDATA,
	};

	explicit ThreadVariant(bool boolean);
	explicit ThreadVariant(double number);
	// Copies text up to its first zero byte.
	explicit ThreadVariant(const char *text);
	explicit ThreadVariant(void *pointer);
	// Carries the object behind a framework proxy and retains it.
	ThreadVariant(Type type, void *proxy);
	virtual ~ThreadVariant();

	Kind getKind() const { return kind; }
	bool getBoolean() const { return data.boolean; }
	double getNumber() const { return data.number; }
	const char *getString() const { return data.string; }
	void *getPointer() const { return data.pointer; }
	Object *getObject() const { return data.object; }
	Type getUdataType() const { return udatatype; }
	TypeBits getFlags() const { return flags; }

private:
	Kind kind;
	union
	{
		bool boolean;
		double number;
		char *string;
		void *pointer;
		Object *object;
	} data;
	Type udatatype = INVALID_ID;
	TypeBits flags;
};

// Releases a message value the way a proxy's collection releases an object: under the
// garbage-collection lock.
void releaseVariant(ThreadVariant *v);

} // sdl
} // thread
} // vemo

#endif
