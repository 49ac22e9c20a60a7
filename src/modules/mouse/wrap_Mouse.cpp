/*
 * Connects the mouse module to Lua: the wrappers take arguments from the Lua stack, call the mouse
 * object that Opener returns and push its answer.
 */
#include "wrap_Mouse.h"

#include "core/runtime.h"

namespace vemo
{
namespace mouse
{

sdl::Mouse *instance = nullptr;
const char moduleName[] = "mouse";
typedef ModuleOpener<sdl::Mouse, instance, moduleName> Opener;

int w_getX(lua_State *L)
{
	lua_pushnumber(L, Opener::loaded(L)->getX());
	return 1;
}

int w_getY(lua_State *L)
{
	lua_pushnumber(L, Opener::loaded(L)->getY());
	return 1;
}

int w_setPosition(lua_State *L)
{
	int x = (int) luaL_checkinteger(L, 1);
	int y = (int) luaL_checkinteger(L, 2);
	Opener::loaded(L)->setPosition(x, y);
	return 0;
}

int w_isDown(lua_State *L)
{
	const char *name = luaL_checkstring(L, 1);
	sdl::Mouse *module = Opener::loaded(L);
	Mouse::Button button;
	// The lookup must run before isDown because it sets button; an unknown name gives false.
	luax_pushboolean(L, Mouse::getConstant(name, button) && module->isDown(button));
	return 1;
}

int w_setVisible(lua_State *L)
{
	Opener::loaded(L)->setVisible(luax_toboolean(L, 1));
	return 0;
}

int w_isVisible(lua_State *L)
{
	luax_pushboolean(L, Opener::loaded(L)->isVisible());
	return 1;
}

// Reads both coordinates in one SDL query, so they belong to the same moment even if events are
// pumped between calls.
int w_getPosition(lua_State *L)
{
	int x, y;
	Opener::loaded(L)->getPosition(x, y);
	lua_pushinteger(L, x);
	lua_pushinteger(L, y);
	return 2;
}

int w_setGrab(lua_State *L)
{
	Opener::loaded(L)->setGrab(luax_toboolean(L, 1));
	return 0;
}

int w_isGrabbed(lua_State *L)
{
	luax_pushboolean(L, Opener::loaded(L)->isGrabbed());
	return 1;
}

// The null pair marks the end, so new functions go above it.
static const luaL_Reg functions[] = {
	{"getX", w_getX},
	{"getY", w_getY},
	{"setPosition", w_setPosition},
	{"isDown", w_isDown},
	{"setVisible", w_setVisible},
	{"isVisible", w_isVisible},
	{"getPosition", w_getPosition},
	{"setGrab", w_setGrab},
	{"isGrabbed", w_isGrabbed},
	{nullptr, nullptr},
};

} // mouse
} // vemo

// The entry point that require "vemo.mouse" looks up by name.
extern "C" int luaopen_vemo_mouse(lua_State *L)
{
	return vemo::mouse::Opener::open(L, vemo::mouse::functions);
}
