// Openers for modules that are not part of this build yet: weak, so that a module's
// own opener replaces its stub when it is linked in.
#include "openers.h"

extern "C" {
#include <lauxlib.h>
}

#define STUB(name)                                                                                 \
	extern "C" __attribute__((weak)) int luaopen_vemo_##name(lua_State *L)                         \
	{                                                                                              \
		return luaL_error(L, "The " #name " module is not available.");                            \
	}

STUB(audio)
STUB(event)
STUB(filesystem)
STUB(font)
STUB(graphics)
STUB(image)
STUB(joystick)
STUB(keyboard)
STUB(mouse)
STUB(physics)
STUB(timer)
STUB(thread)
