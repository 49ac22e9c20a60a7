/*
 * Exposes the joystick module to Lua: the wrappers read their arguments, get the module object
 * from Opener, call it and push the result. Joystick and item numbers count from 0 as in SDL.
 * getAxes and getBall differ in that they hand the Lua state to the module object, which reads the
 * arguments and pushes the results itself.
 */
#include "wrap_Joystick.h"

#include "core/runtime.h"

namespace vemo
{
namespace joystick
{

sdl::Joystick *instance = nullptr;
const char moduleName[] = "joystick";
typedef ModuleOpener<sdl::Joystick, instance, moduleName> Opener;

// A value that is not a number raises a Lua error, while a negative one or one too large for int
// becomes -1 and is treated like a missing device or item.
static int checknumber(lua_State *L, int idx)
{
	return toindex(luaL_checkinteger(L, idx));
}

int w_getNumJoysticks(lua_State *L)
{
	lua_pushinteger(L, Opener::loaded(L)->getNumJoysticks());
	return 1;
}

int w_getName(lua_State *L)
{
	int index = checknumber(L, 1);
	const char *name = Opener::loaded(L)->getName(index);
	if (name == nullptr)
		lua_pushnil(L);
	else
		lua_pushstring(L, name);
	return 1;
}

int w_open(lua_State *L)
{
	int index = checknumber(L, 1);
	luax_pushboolean(L, Opener::loaded(L)->open(index));
	return 1;
}

int w_isOpen(lua_State *L)
{
	int index = checknumber(L, 1);
	luax_pushboolean(L, Opener::loaded(L)->isOpen(index));
	return 1;
}

int w_getNumAxes(lua_State *L)
{
	int index = checknumber(L, 1);
	lua_pushinteger(L, Opener::loaded(L)->getNumAxes(index));
	return 1;
}

int w_getNumBalls(lua_State *L)
{
	int index = checknumber(L, 1);
	lua_pushinteger(L, Opener::loaded(L)->getNumBalls(index));
	return 1;
}

int w_getNumButtons(lua_State *L)
{
	int index = checknumber(L, 1);
	lua_pushinteger(L, Opener::loaded(L)->getNumButtons(index));
	return 1;
}

int w_getNumHats(lua_State *L)
{
	int index = checknumber(L, 1);
	lua_pushinteger(L, Opener::loaded(L)->getNumHats(index));
	return 1;
}

int w_getAxis(lua_State *L)
{
	int index = checknumber(L, 1);
	int axis = checknumber(L, 2);
	lua_pushnumber(L, Opener::loaded(L)->getAxis(index, axis));
	return 1;
}

// Gives Lua as many values as the joystick has axes, and none when it is not open.
int w_getAxes(lua_State *L)
{
	return Opener::loaded(L)->getAxes(L);
}

// Gives Lua two values, dx and dy, or none when the ball does not exist.
int w_getBall(lua_State *L)
{
	return Opener::loaded(L)->getBall(L);
}

int w_isDown(lua_State *L)
{
	int index = checknumber(L, 1);
	int button = checknumber(L, 2);
	luax_pushboolean(L, Opener::loaded(L)->isDown(index, button));
	return 1;
}

int w_getHat(lua_State *L)
{
	int index = checknumber(L, 1);
	int hat = checknumber(L, 2);
	// HAT_INVALID has no name to look up, so name is given a value first.
	const char *name = "";
	Joystick::getConstant(Opener::loaded(L)->getHat(index, hat), name);
	lua_pushstring(L, name);
	return 1;
}

int w_close(lua_State *L)
{
	int index = checknumber(L, 1);
	Opener::loaded(L)->close(index);
	return 0;
}

// The null pair ends the list, as is usual for luaL_Reg, so new entries go above it.
static const luaL_Reg functions[] = {
	{"getNumJoysticks", w_getNumJoysticks},
	{"getName", w_getName},
	{"open", w_open},
	{"isOpen", w_isOpen},
	{"getNumAxes", w_getNumAxes},
	{"getNumBalls", w_getNumBalls},
	{"getNumButtons", w_getNumButtons},
	{"getNumHats", w_getNumHats},
	{"getAxis", w_getAxis},
	{"getAxes", w_getAxes},
	{"getBall", w_getBall},
	{"isDown", w_isDown},
	{"getHat", w_getHat},
	{"close", w_close},
	{nullptr, nullptr},
};

} // joystick
} // vemo

// Lua's require looks for luaopen_ plus the module name with dots as underscores, so
// "vemo.joystick" leads here; C linkage keeps the name findable.
extern "C" int luaopen_vemo_joystick(lua_State *L)
{
	return vemo::joystick::Opener::open(L, vemo::joystick::functions);
}
