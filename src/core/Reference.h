#ifndef VEMO_CORE_REFERENCE_H
#define VEMO_CORE_REFERENCE_H

extern "C" {
#include <lua.h>
}

namespace vemo
{

// Keeps a Lua value alive for native code. The value lives in the Lua registry,
// where no script can reach (and overwrite) it.
class Reference
{
public:
	Reference();
	// Takes the value on top of L's stack (popping it).
	explicit Reference(lua_State *L);
	virtual ~Reference();

	void ref(lua_State *L);
	void unref();
	// Pushes the value onto L (the remembered state when L is null); nil when empty.
	void push(lua_State *L = nullptr);
	lua_State *getL() const { return L; }
	bool isEmpty() const;

private:
	Reference(const Reference &) = delete;
	Reference &operator=(const Reference &) = delete;

	lua_State *L;
	int idx;
};

// When the value on top of the stack has the Lua type `type`, pops it into a new
// Reference owned by the caller; otherwise pops it and returns null.
Reference *luax_refif(lua_State *L, int type);

} // vemo

#endif
