#ifndef VEMO_CORE_FUNCTION_HEAD_H
#define VEMO_CORE_FUNCTION_HEAD_H

extern "C" {
#include <lua.h>
}

#include <cstddef>

namespace vemo
{

// Reads the head of a Lua function's binary chunk as lua_dump writes it: the chunk
// header, the source name, the first and last line, then the counts of upvalues and
// parameters and the vararg flags. Fed in pieces of any size; stops taking once it has
// those (or has seen a header it does not know).
class FunctionHead
{
public:
	void take(const unsigned char *p, size_t n);
	// True once the parameters are known, or the chunk is not one this reader knows.
	bool done() const { return bad || (nameKnown && nameLeft == 0 && restSize >= restNeeded()); }
	// Not a Lua 5.1 chunk of sizes this reader takes.
	bool isBad() const { return bad; }
	// Valid once done() and !isBad().
	int getParameters() const { return rest[2 * intSize() + 1]; }
	bool isVararg() const { return rest[2 * intSize() + 2] != 0; }

	// A lua_Writer for lua_dump, ud the FunctionHead; stops the dump once done.
	static int writer(lua_State *L, const void *p, size_t size, void *ud);

private:
	size_t intSize() const { return header[7]; }
	size_t sizeSize() const { return header[8]; }
	size_t restNeeded() const { return 2 * intSize() + 3; }

	unsigned char header[12];
	size_t headerSize = 0;
	// The source name's length, as it comes in, then how much of the name is left.
	unsigned char length[16];
	size_t lengthSize = 0;
	size_t nameLeft = 0;
	bool nameKnown = false;
	// Both lines, upvalues, parameters, vararg flags.
	unsigned char rest[2 * 16 + 3];
	size_t restSize = 0;
	bool bad = false;
};

// The parameters of the Lua function on top of L, from the head of its dump: false for
// a C function or a chunk FunctionHead does not know.
bool readFunctionParameters(lua_State *L, int &parameters, bool &vararg);

} // vemo

#endif
