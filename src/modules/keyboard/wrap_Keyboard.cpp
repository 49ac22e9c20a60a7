/*
 * Lets Lua scripts ask for key state and control key repeat, passing names and numbers from the
 * Lua stack to the keyboard object that Opener returns.
 */
#include "wrap_Keyboard.h"

#include "core/runtime.h"

namespace vemo
{
namespace keyboard
{

sdl::Keyboard *instance = nullptr;
const char moduleName[] = "keyboard";
typedef ModuleOpener<sdl::Keyboard, instance, moduleName> Opener;

int w_isDown(lua_State *L)
{
	const char *name = luaL_checkstring(L, 1);
	sdl::Keyboard *module = Opener::loaded(L);
	Keyboard::Key key;
	// The lookup has to come first because it sets key; an unknown name gives false without asking
	// the module.
	luax_pushboolean(L, Keyboard::getConstant(name, key) && module->isDown(key));
	return 1;
}

int w_setKeyRepeat(lua_State *L)
{
	// Called bare it switches repeating off; any argument at all, even nil, asks for
	// SDL's defaults where a number is missing.
	if (lua_gettop(L) == 0)
	{
		Opener::loaded(L)->setKeyRepeat(0, 0);
		return 0;
	}
	// The -1 tells setKeyRepeat to use SDL's default, so a lone argument of 200 means a delay of
	// 200 and an interval of 30.
	int delay = (int) luaL_optinteger(L, 1, -1);
	int interval = (int) luaL_optinteger(L, 2, -1);
	Opener::loaded(L)->setKeyRepeat(delay, interval);
	return 0;
}

int w_getKeyRepeat(lua_State *L)
{
	lua_pushinteger(L, Opener::loaded(L)->getKeyRepeatDelay());
	lua_pushinteger(L, Opener::loaded(L)->getKeyRepeatInterval());
	return 2;
}

static const luaL_Reg functions[] = {
	{"isDown", w_isDown},
	{"setKeyRepeat", w_setKeyRepeat},
	{"getKeyRepeat", w_getKeyRepeat},
	{nullptr, nullptr},
};

} // keyboard
} // vemo

extern "C" int luaopen_vemo_keyboard(lua_State *L)
{
	return vemo::keyboard::Opener::open(L, vemo::keyboard::functions);
}
