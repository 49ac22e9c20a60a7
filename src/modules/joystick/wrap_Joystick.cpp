#include "wrap_Joystick.h"

#include "core/runtime.h"

namespace vemo
{
namespace joystick
{

sdl::Joystick *instance = nullptr;

namespace
{

sdl::Joystick *checkinstance(lua_State *L)
{
	return luax_checkmodule(L, instance, "joystick");
}

} // anonymous namespace

static int checknumber(lua_State *L, int idx)
{
	return toindex(luaL_checkinteger(L, idx));
}

int w_getNumJoysticks(lua_State *L)
{
	lua_pushinteger(L, checkinstance(L)->getNumJoysticks());
	return 1;
}

int w_getName(lua_State *L)
{
	int index = checknumber(L, 1);
	const char *name = checkinstance(L)->getName(index);
	if (name == nullptr)
		lua_pushnil(L);
	else
		lua_pushstring(L, name);
	return 1;
}

int w_open(lua_State *L)
{
	int index = checknumber(L, 1);
	luax_pushboolean(L, checkinstance(L)->open(index));
	return 1;
}

int w_isOpen(lua_State *L)
{
	int index = checknumber(L, 1);
	luax_pushboolean(L, checkinstance(L)->isOpen(index));
	return 1;
}

int w_getNumAxes(lua_State *L)
{
	int index = checknumber(L, 1);
	lua_pushinteger(L, checkinstance(L)->getNumAxes(index));
	return 1;
}

int w_getNumBalls(lua_State *L)
{
	int index = checknumber(L, 1);
	lua_pushinteger(L, checkinstance(L)->getNumBalls(index));
	return 1;
}

int w_getNumButtons(lua_State *L)
{
	int index = checknumber(L, 1);
	lua_pushinteger(L, checkinstance(L)->getNumButtons(index));
	return 1;
}

int w_getNumHats(lua_State *L)
{
	int index = checknumber(L, 1);
	lua_pushinteger(L, checkinstance(L)->getNumHats(index));
	return 1;
}

int w_getAxis(lua_State *L)
{
	int index = checknumber(L, 1);
	int axis = checknumber(L, 2);
	lua_pushnumber(L, checkinstance(L)->getAxis(index, axis));
	return 1;
}

int w_getAxes(lua_State *L)
{
	return checkinstance(L)->getAxes(L);
}

int w_getBall(lua_State *L)
{
	return checkinstance(L)->getBall(L);
}

int w_isDown(lua_State *L)
{
	int index = checknumber(L, 1);
	int button = checknumber(L, 2);
	luax_pushboolean(L, checkinstance(L)->isDown(index, button));
	return 1;
}

int w_getHat(lua_State *L)
{
	int index = checknumber(L, 1);
	int hat = checknumber(L, 2);
	const char *name = "";
	Joystick::getConstant(checkinstance(L)->getHat(index, hat), name);
	lua_pushstring(L, name);
	return 1;
}

int w_close(lua_State *L)
{
	int index = checknumber(L, 1);
	checkinstance(L)->close(index);
	return 0;
}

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

extern "C" int luaopen_vemo_joystick(lua_State *L)
{
	using namespace vemo;
	using namespace vemo::joystick;
	luax_moduleinstance(L, joystick::instance, [] { return new sdl::Joystick(); });

	luax_register_module(L, WrappedModule(joystick::instance, "joystick", MODULE_T, functions));
	return 0;
}
