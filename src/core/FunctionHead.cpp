/*
 * Learns a Lua function's parameter count and vararg flag by dumping it and parsing only the start
 * of the chunk. The parser moves from header to name length, name and the fixed-size rest. All
 * progress sits in the object, so a piece may end at any byte.
 */
#include "FunctionHead.h"

#include <cstring>

namespace vemo
{

void FunctionHead::take(const unsigned char *p, size_t n)
{
	while (n > 0 && !done())
	{
		if (headerSize < sizeof(header))
		{
			header[headerSize++] = *p++;
			--n;
			if (headerSize == sizeof(header))
			{
				// These bounds keep later writes inside length and rest: 4-byte ints need 2 * 4 +
				// 3 = 11 bytes of rest, 16-byte ones all 35.
				bool ok = memcmp(header, LUA_SIGNATURE, 4) == 0 && header[4] == 0x51 && header[5] == 0 && header[6] <= 1 &&
					intSize() >= 1 && intSize() <= 16 && sizeSize() >= 1 && sizeSize() <= sizeof(length) &&
					sizeSize() <= sizeof(size_t);
				bad = !ok;
			}
		}
		else if (!nameKnown)
		{
			length[lengthSize++] = *p++;
			--n;
			if (lengthSize == sizeSize())
			{
				size_t v = 0;
				bool little = header[6] == 1;
				// Lowest byte first: 5, 1 in a little-endian chunk gives 5 + 256 = 261; a
				// big-endian one is read from its end.
				for (size_t i = 0; i < lengthSize; ++i)
					v |= (size_t) length[little ? i : lengthSize - 1 - i] << (8 * i);
				nameLeft = v;
				nameKnown = true;
			}
		}
		else if (nameLeft > 0)
		{
			size_t skip = n < nameLeft ? n : nameLeft;
			nameLeft -= skip;
			p += skip;
			n -= skip;
		}
		else
		{
			rest[restSize++] = *p++;
			--n;
		}
	}
}

int FunctionHead::writer(lua_State *, const void *p, size_t size, void *ud)
{
	FunctionHead *h = (FunctionHead *) ud;
	h->take((const unsigned char *) p, size);
	// A nonzero answer makes lua_dump stop early, which is why its result is not consulted below.
	return h->done() ? 1 : 0;
}

bool readFunctionParameters(lua_State *L, int &parameters, bool &vararg)
{
	if (lua_iscfunction(L, -1))
		return false;
	FunctionHead head;
	lua_dump(L, FunctionHead::writer, &head);
	if (!head.done() || head.isBad())
		return false;
	parameters = head.getParameters();
	vararg = head.isVararg();
	return true;
}

} // vemo
